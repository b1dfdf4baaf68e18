/*
 * Creates two screen canvases that outlive scene loads: one holds the rating and memory panels,
 * the other draws above it and holds the no-internet panel. Build runs once and calls the three
 * panel builders inside one build scope. Each builder gets a hidden dim and card from PanelCard,
 * places captions from the card's top and buttons from its bottom, and ties the buttons to methods
 * of the component behind the panel. The connection watcher and the rating controller sit on
 * objects outside their panels, while the memory component sits on the panel itself.
 */
#include "game/scenes/AppPanelsBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/NetCheckPanel.h"
#include "game/menus/NetCheckerUser.h"
#include "game/menus/RamManager.h"
#include "game/menus/RateUsController.h"
#include "game/scenes/ScreenCanvas.h"

namespace game {

using engine::UiLayout;
using engine::Vec2;
using engine::Vec4;

namespace {
const Vec4 kDim{0.02f, 0.02f, 0.04f, 0.82f};
const Vec4 kCard{0.13f, 0.14f, 0.19f, 1.f};
const Vec4 kGold{0.98f, 0.8f, 0.15f, 1.f};
const Vec4 kGreen{0.2f, 0.72f, 0.32f, 1.f};
const Vec4 kGrey{0.3f, 0.32f, 0.37f, 1.f};
const Vec4 kBodyText{0.86f, 0.88f, 0.93f, 1.f};
// Above the race screens (0..30) and the splash (40); the no-internet panel tops everything.
constexpr int kPanelsOrder = 60;
constexpr int kNoInternetOrder = 70;
constexpr float kCardWidth = 900.f;
constexpr float kButtonWidth = 620.f;
constexpr float kButtonHeight = 130.f;

// Replaces the whole sprite, so anything set on it earlier is lost; the sprite takes the object's
// name.
void Round(engine::Image& image, float corner) {
  image.sprite = {.name = image.gameObject.Name(), .shape = engine::SpriteShape::RoundedRectangle,
                  .cornerRadius = corner, .icon = {}};
}

// A hidden full-screen dim with a centred card: the panel object (returned) is the dim, so
// showing it also stops taps from reaching the game below.
engine::Transform& PanelCard(engine::Engine& engine, const char* name, engine::Transform& parent, float cardHeight,
                             engine::SceneObject** panel) {
  engine::Image& dim = engine::CreateImage(engine, name, parent, UiLayout::Stretch(), kDim);
  // Hidden before the card is added, so everything built under the dim starts hidden with it and
  // one SetActive on the panel shows it all.
  dim.gameObject.SetActive(false);
  *panel = &dim.gameObject;
  engine::Image& card = engine::CreateImage(engine, std::string(name) + "Card", dim.transform,
                                            UiLayout::Anchored({0.5f, 0.5f}, {0.f, 0.f}, {kCardWidth, cardHeight}), kCard);
  Round(card, 0.08f);
  return card.transform;
}

// `y` is the caption's centre measured from the card's top edge, so it is negative going down. The
// width is 900 - 100 = 800, which leaves 50 on each side; longer text wraps, and a caption of more
// than one line needs a larger `height` than the default.
engine::Text& Caption(engine::Engine& engine, const char* name, engine::Transform& card, float y, const char* text,
                      float size, const Vec4& colour, float height = 90.f) {
  engine::Text& caption = engine::CreateText(engine, name, card, UiLayout::Anchored({0.5f, 1.f}, {0.f, y},
                                                                                    {kCardWidth - 100.f, height}),
                                             text, size);
  caption.color = colour;
  caption.wrap = true;
  return caption;
}

// `y` is the button's centre above the card's bottom edge: at 70, a button 130 high spans 5 to
// 135. `action` is a member function of Target without arguments, and Target must offer Guarded,
// which wraps the listener.
template <class Target, class Action>
engine::Button& PanelButton(engine::Engine& engine, const char* name, engine::Transform& card, float y,
                            const char* label, const Vec4& colour, Target& target, Action action) {
  engine::Button& button = engine::CreateButton(
      engine, name, card, UiLayout::Anchored({0.5f, 0.f}, {0.f, y}, {kButtonWidth, kButtonHeight}), label, colour);
  Round(*button.gameObject.GetComponent<engine::Image>(), 0.3f);
  // The listener keeps a pointer to the component, so a press acts on the live object and not on a
  // copy.
  Target* t = &target;
  button.onClick.AddListener(target.Guarded([t, action] { (t->*action)(); }));
  return button;
}
}  // namespace

void AppPanelsBuilder::Build(engine::Engine& engine) {
  // NetCheckerUser stands for the whole set: it is created by the last of the three builders, and
  // both canvases persist, so finding it means a second call would only duplicate the panels.
  if (engine.FindObjectOfType<NetCheckerUser>(true)) return;
  // Components get their fields after AddComponent, so the scope has to cover all three builders
  // to keep Awake from running on half-wired objects.
  engine::Engine::BuildScope scope(engine);
  engine::SceneObject& panels = CreateScreenCanvas(engine, "AppPanels", kPanelsOrder);
  engine.DontDestroyOnLoad(panels);
  BuildRateUs(engine, panels.transform);
  BuildRamPanel(engine, panels.transform);
  engine::SceneObject& offline = CreateScreenCanvas(engine, "NoInternetCanvas", kNoInternetOrder);
  engine.DontDestroyOnLoad(offline);
  BuildNoInternet(engine, offline.transform);
}

void AppPanelsBuilder::BuildNoInternet(engine::Engine& engine, engine::Transform& root) {
  // The watcher has its own object beside the panel, so it stays active while the panel it shows
  // is hidden.
  auto& watcher = engine.CreateObject("NetChecker", &root).AddComponent<NetCheckerUser>();
  engine::SceneObject* panel = nullptr;
  engine::Transform& card = PanelCard(engine, "NoInternet", root, 760.f, &panel);
  panel->AddComponent<NetCheckPanel>();
  watcher.NoInternet = panel;
  engine::Image& icon = engine::CreateImage(engine, "noInternetIcon", card,
                                            UiLayout::Anchored({0.5f, 1.f}, {0.f, -120.f}, {130.f, 130.f}), kGold);
  icon.sprite = {.name = "cross", .shape = engine::SpriteShape::Icon, .cornerRadius = 0.f, .icon = "cross"};
  Caption(engine, "noInternetTitle", card, -260.f, "NO INTERNET CONNECTION", 62.f, kGold);
  Caption(engine, "noInternetText", card, -400.f,
          "Check your Wi-Fi or mobile data. The game carries on as soon as you are back online.", 42.f, kBodyText,
          170.f);
  // Calls the watcher directly, so a press asks for a check at once.
  PanelButton(engine, "retryBtn", card, 110.f, "TRY AGAIN", kGreen, watcher, &NetCheckerUser::CheckNow);
}

void AppPanelsBuilder::BuildRateUs(engine::Engine& engine, engine::Transform& root) {
  // The controller's holder stays active, and only the panel below it is hidden; on the panel
  // itself the controller would be switched off with it.
  engine::SceneObject& holder = engine::CreateUiObject(engine, "RateUs", root, UiLayout::Stretch()).gameObject;
  auto& rate = holder.AddComponent<RateUsController>();
  // The panel is the controller's first child.
  engine::SceneObject* panel = nullptr;
  engine::Transform& card = PanelCard(engine, "RateUsPanel", holder.transform, 960.f, &panel);
  // Five stars centred on the card: x runs -240, -120, 0, 120, 240, and a width of 100 leaves gaps
  // of 20.
  for (int i = 0; i < 5; ++i) {
    engine::Image& star = engine::CreateImage(
        engine, "rateStar", card, UiLayout::Anchored({0.5f, 1.f}, {(i - 2) * 120.f, -120.f}, {100.f, 100.f}), kGold);
    star.sprite = {.name = "star", .shape = engine::SpriteShape::Icon, .cornerRadius = 0.f, .icon = "star"};
  }
  Caption(engine, "rateUsTitle", card, -255.f, "ENJOYING PEDAL RUSH?", 64.f, kGold);
  Caption(engine, "rateUsText", card, -390.f, "A quick rating helps other drivers find the game.", 42.f, kBodyText,
          150.f);
  // The centres at 370, 220 and 70 are 150 apart, which leaves 20 between buttons 130 high. A
  // fourth button would need a taller card.
  PanelButton(engine, "rateNowBtn", card, 370.f, "RATE NOW", kGreen, rate, &RateUsController::RateUsPressed);
  PanelButton(engine, "storeBtn", card, 220.f, "OPEN STORE PAGE", kGrey, rate, &RateUsController::RateUsToStore);
  PanelButton(engine, "laterBtn", card, 70.f, "NOT NOW", kGrey, rate, &RateUsController::CloseRateUs);
}

void AppPanelsBuilder::BuildRamPanel(engine::Engine& engine, engine::Transform& root) {
  engine::SceneObject* panel = nullptr;
  engine::Transform& card = PanelCard(engine, "RamPanel", root, 900.f, &panel);
  // Unlike the other two controllers, this one lives on the hidden panel, so it is inactive until
  // the panel is shown.
  auto& ram = panel->AddComponent<RamManager>();
  Caption(engine, "ramTitle", card, -110.f, "MEMORY", 70.f, kGold);
  // The three arrays run in parallel: entry i gives the object name, the placeholder text and the
  // RamManager field of one row. A new reading needs an entry in each, a higher loop count and
  // room on the card, since the rows end at 560 below the top and the note starts at 570.
  const char* names[] = {"TotalRAM", "AvailableRAM", "RAMNeeded", "RAMThreshold"};
  const char* waiting[] = {"Total RAM: ...", "Available RAM: ...", "RAM Needed: ...", "Min RAM For Ads: ..."};
  engine::Text** fields[] = {&ram.TotalRAM, &ram.AvailableRAM, &ram.RAMNeeded, &ram.RAMThreshold};
  for (int i = 0; i < 4; ++i) {
    *fields[i] = &Caption(engine, names[i], card, -230.f - 95.f * static_cast<float>(i), waiting[i], 46.f, kBodyText);
    (*fields[i])->alignment = engine::TextAlignment::Left;
  }
  Caption(engine, "ramNote", card, -615.f, "Readings are taken 5 s after the panel opens.", 34.f,
          Vec4(0.6f, 0.63f, 0.7f, 1.f));
  PanelButton(engine, "ramCloseBtn", card, 70.f, "CLOSE", kGrey, ram, &RamManager::ClosePanel);
}

}  // namespace game
