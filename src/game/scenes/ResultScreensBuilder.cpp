/*
 * Builds the widgets for the end of a mission: one screen for a win, one for a loss, and a loading
 * overlay that both share. Build makes the overlay first, because each screen stores a pointer to
 * it, and then calls BuildScreen twice. Each call creates its own GameComplete, and the helper
 * methods fill that component's pointers as they create the cards, buttons, texts and coins. Most
 * parts are created hidden, and nothing here shows them; this code only lays them out and wires
 * them. The helpers run in a fixed order, since later steps use pointers that earlier ones have
 * set.
 */
#include "game/scenes/ResultScreensBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/mission/CoinAnim.h"
#include "game/mission/GameComplete.h"
#include "game/mission/GameManager.h"
#include "game/mission/LoadingManager.h"
#include "game/mission/RestBehindResult.h"
#include "game/mission/RewardBar.h"
#include "game/scenes/MenuLook.h"
#include "game/scenes/ScreenCanvas.h"

namespace game {

using engine::UiLayout;
using engine::Vec2;
using engine::Vec4;

namespace {
// The win screen uses this with its slight transparency. The failure screen and the top band of
// both screens take the same red, green and blue with an alpha of 1, so a change of colour here
// carries over to them.
const Vec4 kScreenTint{0.04f, 0.05f, 0.08f, 0.92f};
const Vec4 kCardBack{0.16f, 0.17f, 0.22f, 1.f};
const Vec4 kGold{0.98f, 0.8f, 0.15f, 1.f};
const Vec4 kGreen{0.2f, 0.75f, 0.3f, 0.95f};
const Vec4 kGrey{0.25f, 0.27f, 0.3f, 0.9f};
// A light button with dark text: a choice that works but is not the one on offer.
const Vec4 kSecondaryButton{0.86f, 0.88f, 0.92f, 0.96f};
// The two ends of the blend that colours the reward bar's segments, from the smallest factor to
// the largest.
const Vec4 kSegmentLow{0.3f, 0.45f, 0.85f, 1.f};
const Vec4 kSegmentHigh{0.9f, 0.3f, 0.25f, 1.f};
// Both the segments and the needle's end positions are worked out from this width, so the needle's
// sweep always matches the row of segments.
constexpr float kBarWidth = 700.f;
// The ad networks' top banner takes this strip of the reference canvas; the screen's own
// rows start below it: the coin counter, then the title, then the cards.
constexpr float kTopBannerStrip = 150.f;
// Offsets from the top edge are negative going down. This gives -200, so the counter's text, 90
// high, spans -155 to -245 and clears the 150 strip by 5.
constexpr float kCounterRowY = -(kTopBannerStrip + 50.f);
// The title's box is 120 high, so it spans -245 to -365 and begins exactly where the counter's
// text box ends. Moving either row means moving the other.
constexpr float kTitleY = -305.f;
// The band has to reach below the title's lower edge at 365; 385 leaves 20 to spare. Raise it if
// the title moves down or grows.
constexpr float kTopBandHeight = 385.f;
constexpr float kBarHeight = 90.f;
constexpr int kCoins = 12;
// Our canvas counts reference pixels, so the burst's spread is given in those: about as
// far as the coins spring on a phone screen.
constexpr float kCoinSpread = 160.f;

// Makes a bare object with a layout and no image of its own, used to place several widgets
// together and to show or hide them with one call. Without a layout it stretches over its parent.
engine::SceneObject& Group(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                           const UiLayout& layout = UiLayout::Stretch()) {
  return engine::CreateUiObject(engine, name, parent, layout).gameObject;
}

// A filled image inset within its parent that starts empty; whoever holds the returned image
// raises the fill amount later. The cards use it radially and the loading bar horizontally.
engine::Image& FillImage(engine::Engine& engine, const std::string& name, engine::Transform& parent, const Vec4& colour,
                         engine::FillMethod method) {
  engine::Image& image = engine::CreateImage(engine, name, parent, UiLayout::Stretch(Vec2(14.f), Vec2(14.f)), colour);
  image.type = engine::ImageType::Filled;
  image.fillMethod = method;
  // Every method other than Radial360 gets the left origin, which suits the horizontal bar. A new
  // fill method would need its own origin chosen here.
  image.fillOrigin = method == engine::FillMethod::Radial360 ? 2 : engine::kFillOriginLeft;
  image.SetFillAmount(0.f);
  return image;
}

// The action is a member function of GameComplete that takes no arguments. The listener keeps
// copies of the screen's pointer and of the action, so it does not depend on this function's
// parameters once the call has returned.
template <class Fn>
engine::Button& ScreenButton(engine::Engine& engine, GameComplete& screen, const std::string& name,
                             engine::Transform& parent, const UiLayout& layout, const std::string& label,
                             const Vec4& colour, Fn action) {
  engine::Button& button = engine::CreateButton(engine, name, parent, layout, label, colour);
  GameComplete* c = &screen;
  button.onClick.AddListener(screen.Guarded([c, action] { (c->*action)(); }));
  return button;
}

// The car itself turns in front of its fill (see UnlockCardViewBuilder): a paler fill of
// its paint keeps the share earned readable without swallowing the car.
Vec4 CarColour(const CarSpec& car) { return Vec4(car.look.body, 0.45f); }
}  // namespace

// Makes one hidden card per car, all on the same spot, so no more than one should be shown at a
// time. The fillers are appended in catalogue order, which makes index i in the list belong to
// cars.cars[i]; skipping a car here would break that match. It runs once for each panel and fills
// vehicleFiller or vehicleUnFiller according to `full`. An empty catalogue leaves the list empty.
void ResultScreensBuilder::BuildCards(engine::Engine& engine, GameComplete& screen, engine::SceneObject& panel,
                                      bool full, const CarCatalogue& cars) {
  for (std::size_t i = 0; i < cars.cars.size(); ++i) {
    const std::string n = std::to_string(i);
    engine::SceneObject& card = engine::CreateImage(engine, (full ? "FillCard" : "UnFillCard") + n, panel.transform,
                                                    UiLayout::Anchored({0.5f, 0.5f}, {0.f, 0.f}, {460.f, 320.f}),
                                                    kCardBack)
                                    .gameObject;
    engine::Image& filler = FillImage(engine, (full ? "vehicleFiller" : "vehicleUnFiller") + n, card.transform,
                                      CarColour(cars.cars[i]), engine::FillMethod::Radial360);
    engine::CreateText(engine, "carName", card.transform, UiLayout::Anchored({0.5f, 0.f}, {0.f, 45.f}, {440.f, 70.f}),
                       cars.cars[i].name, 48.f);
    card.SetActive(false);
    (full ? screen.vehicleFiller : screen.vehicleUnFiller).push_back(&filler);
  }
}

void ResultScreensBuilder::BuildClaimButtons(engine::Engine& engine, GameComplete& screen, engine::SceneObject& panel) {
  // Shown only when a car has been earned (see GameComplete::ScaleUpObj).
  engine::Button& getIt = ScreenButton(engine, screen, "GetItNowBtn", panel.transform,
                                       UiLayout::Anchored({0.5f, 0.5f}, {-190.f, -430.f}, {340.f, 140.f}),
                                       "GET IT NOW", kGreen, &GameComplete::GetItNow);
  engine::Button& noThanks = ScreenButton(engine, screen, "nothanksbrewardBtn", panel.transform,
                                          UiLayout::Anchored({0.5f, 0.5f}, {190.f, -430.f}, {340.f, 140.f}),
                                          "NO THANKS", kSecondaryButton, &GameComplete::NoThanksClaim);
  getIt.gameObject.SetActive(false);
  noThanks.gameObject.SetActive(false);
  screen.GetItNowBtn = &getIt.gameObject;
  screen.nothanksbrewardBtn = &noThanks.gameObject;

  engine::SceneObject& stars = Group(engine, "endParticle", panel.transform);
  for (int i = 0; i < 8; ++i) {
    // Even stars go left and odd ones right, at 290, 320 or 350 from the middle. Star 0 lands at
    // (-290, -150) and star 1 at (320, -90). Even the nearest, 40 wide, stays 270 out, clear of a
    // card's half width of 230.
    const float x = (i % 2 == 0 ? -1.f : 1.f) * (290.f + 30.f * static_cast<float>(i % 3));
    const float y = -150.f + 60.f * static_cast<float>(i);
    engine::CreateImage(engine, "star" + std::to_string(i), stars.transform,
                        UiLayout::Anchored({0.5f, 0.5f}, {x, y}, {40.f, 40.f}), kGold);
  }
  stars.SetActive(false);
  screen.endParticle = &stars;
}

// The two card panels share one spot and both start hidden. The claim buttons and stars belong to
// the filled panel alone, so they disappear with it, while the percentage hangs beside the panels
// and does not depend on which one is showing.
void ResultScreensBuilder::BuildUnlockScreen(engine::Engine& engine, GameComplete& screen, const CarCatalogue& cars) {
  engine::SceneObject& unlock = Group(engine, "UnlockScreen", screen.transform);
  // The cards and the percentage rise 150 above these spots once filled, leaving the
  // lower half to the calculation screen.
  const UiLayout cardSpot = UiLayout::Anchored({0.5f, 0.635f}, {0.f, 0.f}, {700.f, 520.f});
  engine::SceneObject& partly = Group(engine, "unlockUnFillPanel", unlock.transform, cardSpot);
  BuildCards(engine, screen, partly, false, cars);
  partly.SetActive(false);
  engine::SceneObject& fully = Group(engine, "unlockFillPanel", unlock.transform, cardSpot);
  BuildCards(engine, screen, fully, true, cars);
  BuildClaimButtons(engine, screen, fully);
  fully.SetActive(false);
  screen.percentageTxt = &engine::CreateText(engine, "percentageTxt", unlock.transform,
                                             UiLayout::Anchored({0.5f, 0.505f}, {0.f, 0.f}, {400.f, 90.f}), "00 %", 64.f);
  unlock.SetActive(false);
  screen.UnlockScreen = &unlock;
  screen.unlockUnFillPanel = &partly;
  screen.unlockFillPanel = &fully;
}

void ResultScreensBuilder::BuildRewardBar(engine::Engine& engine, GameComplete& screen, engine::Transform& parent) {
  engine::SceneObject& bar =
      Group(engine, "rewardBar", parent, UiLayout::Anchored({0.5f, 0.5f}, {0.f, 120.f}, {kBarWidth, kBarHeight}));
  bar.SetActive(false);  // the clip must not start before the bar is wired
  // Segment widths, needle events and their times all follow from this count, so editing kSegments
  // lays the whole bar out again.
  const int count = static_cast<int>(std::size(kSegments));
  const float width = kBarWidth / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const int k = kSegments[i];
    // A factor of 2 gives t = 0 and the low colour, 5 gives t = 1 and the high colour, and 3 gives
    // a third of the way. Factors outside 2 to 5 would push the blend past both end colours.
    const float t = static_cast<float>(k - 2) / 3.f;
    // The centre of segment i, measured from the bar's middle. With five segments, for example,
    // each is 140 wide and the centres run from -280 to 280.
    const float x = -kBarWidth / 2.f + width * (static_cast<float>(i) + 0.5f);
    engine::Image& segment = engine::CreateImage(engine, "segment" + std::to_string(i), bar.transform,
                                                 UiLayout::Anchored({0.5f, 0.5f}, {x, 0.f}, {width - 4.f, kBarHeight}),
                                                 kSegmentLow * (1.f - t) + kSegmentHigh * t);
    engine::CreateText(engine, "label", segment.transform, UiLayout::Stretch(), "x" + std::to_string(k), 44.f);
  }
  engine::CreateImage(engine, "Needle", bar.transform,
                      UiLayout::Anchored({0.5f, 0.5f}, {-kBarWidth / 2.f, 0.f}, {12.f, kBarHeight + 40.f}), Vec4(1.f));

  // The needle sweeps right and back again; an event as it enters each segment.
  engine::AnimationClip clip;
  clip.name = "RewardBar";
  clip.length = 2.f * kSweepSeconds;
  clip.loop = true;
  clip.curves.push_back({"Needle", engine::UiProperty::AnchoredPositionX,
                         {{0.f, -kBarWidth / 2.f}, {kSweepSeconds, kBarWidth / 2.f}, {clip.length, -kBarWidth / 2.f}}});
  // The event times assume that the needle crosses the bar at an even pace. If its curve were
  // eased, the reported factor would drift from the segment under the needle.
  const float perSegment = kSweepSeconds / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    clip.events.push_back(engine::AnimationEvent::Call(perSegment * static_cast<float>(i), "RewardValue", kSegments[i]));
  }
  // The way back starts at j = 1 because the needle turns round inside the last segment, which the
  // forward pass has already reported. With five segments, j = 1 fires at 1.2 sweeps with
  // kSegments[3], and j = 4 at 1.8 sweeps with kSegments[0].
  for (int j = 1; j < count; ++j) {
    clip.events.push_back(engine::AnimationEvent::Call(kSweepSeconds + perSegment * static_cast<float>(j), "RewardValue",
                                                       kSegments[count - 1 - j]));
  }
  auto& animator = bar.AddComponent<engine::Animator>();
  animator.AddClip(std::move(clip));
  animator.defaultClip = "RewardBar";
  auto& handler = bar.AddComponent<RewardBar>();
  handler._complete = &screen;
  RewardBar* h = &handler;
  // The event's integer is the factor stored with it above, so the handler learns the segment from
  // the clip and never from the needle's position.
  animator.AddEventHandler("RewardValue", handler.Guarded([h](const engine::AnimationEvent& e) { h->RewardValue(e.intParameter); }));
  // This switches on the bar alone; its parent, the calculation screen, was hidden before the bar
  // was built.
  bar.SetActive(true);
  screen.rewardBar = &animator;
}

// Lays out the reward rows from top to bottom around the panel's centre. Both screens get the full
// set of multiplier parts, and only the lost one goes on to add the skip button.
void ResultScreensBuilder::BuildCalculation(engine::Engine& engine, GameComplete& screen, bool win) {
  engine::SceneObject& calc =
      Group(engine, "calculationScreen", screen.transform, UiLayout::Anchored({0.5f, 0.3f}, {0.f, 0.f}, {1000.f, 900.f}));
  calc.SetActive(false);
  screen.calculationScreen = &calc;
  auto at = [](float y, const Vec2& size) { return UiLayout::Anchored({0.5f, 0.5f}, {0.f, y}, size); };
  engine::CreateText(engine, "rewardLabel", calc.transform, at(380.f, {800.f, 80.f}), "REWARD", 56.f);
  screen.missionEarning = &engine::CreateText(engine, "missionEarning", calc.transform, at(280.f, {600.f, 120.f}), "0", 100.f);
  BuildRewardBar(engine, screen, calc.transform);
  screen.doubleRewardEarning =
      &engine::CreateText(engine, "doubleRewardEarning", calc.transform, at(-20.f, {600.f, 100.f}), "0", 72.f);
  screen.doubleRewardBtn = &ScreenButton(engine, screen, "doubleRewardBtn", calc.transform, at(-160.f, {600.f, 150.f}),
                                         "CLAIM WITH VIDEO", kGreen, &GameComplete::DoubleYourReward);
  screen.noThanksBtn = &ScreenButton(engine, screen, "noThanksBtn", calc.transform, at(-330.f, {400.f, 120.f}),
                                     "NO THANKS", kSecondaryButton, &GameComplete::NothanksFunc);
  if (win) return;
  // A lost mission offers the skip instead of the multiplied reward; the multiplier's
  // parts stay wired but hidden, since the no-thanks button greys them out on either screen.
  screen.skipMissionBtn = &ScreenButton(engine, screen, "skipMissionBtn", calc.transform, at(-160.f, {600.f, 150.f}),
                                        "SKIP MISSION (VIDEO)", kGreen, &GameComplete::SkipMission);
  // The skip button has the same place and size as this one, so the two must not be visible
  // together.
  screen.doubleRewardBtn->gameObject.SetActive(false);
  screen.doubleRewardEarning->gameObject.SetActive(false);
  // BuildRewardBar sets this pointer and leaves the bar switched on, so hiding it has to come
  // after that call.
  screen.rewardBar->gameObject.SetActive(false);
}

// The anchor and the offset of 280 match those of the missionEarning text inside the calculation
// screen, so the coins start from the reward figure. Their target is the counter icon, which must
// therefore exist before this is called.
void ResultScreensBuilder::BuildCoinBurst(engine::Engine& engine, GameComplete& screen, engine::SceneObject& counter) {
  engine::SceneObject& burst =
      Group(engine, "cashBackObj", screen.transform, UiLayout::Anchored({0.5f, 0.3f}, {0.f, 280.f}, {10.f, 10.f}));
  burst.SetActive(false);
  for (int i = 0; i < kCoins; ++i) {
    menulook::Icon(engine, "coin" + std::to_string(i), burst.transform, UiLayout::Anchored({0.5f, 0.5f}, {0.f, 0.f}, {56.f, 56.f}),
                   "coin", kGold);
  }
  auto& coins = burst.AddComponent<CoinAnim>();
  coins.upperCoinPos = &counter;
  coins.burstSpread = kCoinSpread;
  screen.cashBackObj = &burst;
}

// Builds one complete result screen and returns its root still hidden. `win` chooses the title,
// the background's opacity and the buttons of the calculation part.
engine::SceneObject& ResultScreensBuilder::BuildScreen(engine::Engine& engine, engine::Transform& parent,
                                                      const std::string& name, bool win, const CarCatalogue& cars,
                                                      engine::SceneObject& loading) {
  // The failure screen is solid: it follows the wreck's own panel, which must not show through.
  const Vec4 tint = win ? kScreenTint : Vec4(kScreenTint.x, kScreenTint.y, kScreenTint.z, 1.f);
  engine::SceneObject& root = engine::CreateImage(engine, name, parent, UiLayout::Stretch(), tint).gameObject;
  // Hidden before its behaviour is added: the screen's creation runs when it is first shown.
  root.SetActive(false);
  auto& screen = root.AddComponent<GameComplete>();
  root.AddComponent<RestBehindResult>();
  // The top of the screen is solid: the race's caption and coin counter stay behind it.
  // The screen's own counter keeps clear of the banner's strip, on its own row above the title.
  engine::CreateImage(engine, "topBand", root.transform,
                      UiLayout::Anchored({0.5f, 1.f}, {0.f, -kTopBandHeight / 2.f}, {2000.f, kTopBandHeight}),
                      Vec4(kScreenTint.x, kScreenTint.y, kScreenTint.z, 1.f));
  engine::CreateText(engine, "title", root.transform, UiLayout::Anchored({0.5f, 1.f}, {0.f, kTitleY}, {1000.f, 120.f}),
                     win ? "MISSION COMPLETE" : "MISSION FAILED", 84.f);
  engine::SceneObject& counter =
      menulook::Icon(engine, "coinCounter", root.transform, UiLayout::Anchored({1.f, 1.f}, {-262.f, kCounterRowY}, {70.f, 70.f}),
                     "coin", kGold)
          .gameObject;
  // The icon spans -297 to -227 from the right edge and this box begins at -220. Left alignment
  // keeps the number next to the icon however many digits it has.
  screen.EarningTxt = &engine::CreateText(engine, "EarningTxt", root.transform,
                                          UiLayout::Anchored({1.f, 1.f}, {-120.f, kCounterRowY}, {200.f, 90.f}), "0", 56.f,
                                          engine::TextAlignment::Left);
  BuildUnlockScreen(engine, screen, cars);
  BuildCalculation(engine, screen, win);
  BuildCoinBurst(engine, screen, counter);
  screen.Loading = &loading;
  return root;
}

engine::SceneObject& ResultScreensBuilder::BuildLoading(engine::Engine& engine) {
  engine::SceneObject& canvas = CreateScreenCanvas(engine, "LoadingCanvas", 30);
  engine::SceneObject& overlay =
      engine::CreateImage(engine, "Loading", canvas.transform, UiLayout::Stretch(), Vec4(0.03f, 0.03f, 0.05f, 1.f))
          .gameObject;
  // Hidden before LoadingManager is added, so that its bar is assigned while the overlay is still
  // out of sight.
  overlay.SetActive(false);
  engine::CreateText(engine, "loadingTitle", overlay.transform,
                     UiLayout::Anchored({0.5f, 0.5f}, {0.f, 120.f}, {800.f, 110.f}), "LOADING", 80.f);
  engine::Image& track = engine::CreateImage(engine, "loadingTrack", overlay.transform,
                                             UiLayout::Anchored({0.5f, 0.5f}, {0.f, -40.f}, {800.f, 50.f}), kGrey);
  auto& loader = overlay.AddComponent<LoadingManager>();
  loader.loadingBar = &FillImage(engine, "loadingBar", track.transform, kGold, engine::FillMethod::Horizontal);
  return overlay;
}

// Hands both roots to the manager's HUD, which is how they are reached later. The catalogue is
// read here to make the cards, so cars added to it afterwards get none.
void ResultScreensBuilder::Build(engine::Engine& engine, GameManager& manager, const CarCatalogue& cars) {
  engine::SceneObject& loading = BuildLoading(engine);
  engine::SceneObject& canvas = CreateScreenCanvas(engine, "ResultScreens", 20);
  manager.hud.GameCompleteScreen = &BuildScreen(engine, canvas.transform, "GameCompleteScreen", true, cars, loading);
  manager.hud.GameFailScreen = &BuildScreen(engine, canvas.transform, "GameFailScreen", false, cars, loading);
}

}  // namespace game
