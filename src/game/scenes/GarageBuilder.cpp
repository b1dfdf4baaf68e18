/*
 * Builds the garage screen around one CarSelection component, which its buttons call either
 * directly or through the card scroller. The component's manager and sprites are set first because
 * the helpers read them; then come the car stand, the numbered buttons, the scroller and the
 * purchase controls. Names, prices, buttons and cards are all filled in catalogue order, so an
 * index means the same car in each list. The scroller also gets a range of scrollbar values for
 * every card, computed from the number of cards.
 */
#include "game/scenes/GarageBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ModelView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menus/CarSelection.h"
#include "game/menus/swipe.h"
#include "game/mission/GameManager.h"
#include "game/scenes/MenuLook.h"
#include "game/scenes/ShowroomStandBuilder.h"

namespace game {

using engine::UiLayout;
using engine::Vec2;
using engine::Vec4;
using namespace menulook;

namespace {
// Cards are 270 wide, so this leaves a gap of 30 between them.
constexpr float kCardSpacing = 300.f;
constexpr float kViewportWidth = 1000.f;
constexpr float kViewportHeight = 250.f;
const Vec4 kLockedCar{0.45f, 0.47f, 0.52f, 1.f};
const Vec4 kCardSelected{0.24f, 0.3f, 0.45f, 1.f};

Vec4 Paint(const CarSpec& car) { return Vec4(car.look.body, 1.f); }

// Turns a zero-based index into a padded number counted from one: 0 gives "01", 8 gives "09" and 9
// gives "10". The test is against 9 because the number shown is one higher than the index.
std::string TwoDigits(std::size_t i) { return (i < 9 ? "0" : "") + std::to_string(i + 1); }
}  // namespace

void GarageBuilder::BuildStandFrame(engine::Engine& engine, CarSelection& garage, engine::Transform& panel,
                                    const CarCatalogue& cars) {
  engine::Image& frame = Card(engine, "standFrame", panel, At(0.f, 390.f, 1000.f, 600.f));
  auto& view = engine::CreateUiObject(engine, "carStand", frame.transform, UiLayout::Stretch(Vec2(8.f), Vec2(8.f)))
                   .gameObject.AddComponent<engine::ModelView>();
  // Takes a copy of the list at this moment: a car added to the manager later would not reach the
  // stand. Without a manager the stand is built from an empty list.
  std::vector<engine::SceneObject*> playerCars =
      garage.Manager ? garage.Manager->cars.Cars : std::vector<engine::SceneObject*>{};
  const ShowroomStand stand = ShowroomStandBuilder::Build(engine, playerCars);
  view.camera = stand.camera;
  // The garage works with the stand's models here, not with the manager's player cars they were
  // built from.
  garage.cars = stand.models;
  garage.CarNoTxt = &Label(engine, "CarNoTxt", frame.transform, UiLayout::Anchored({0.f, 1.f}, {100.f, -60.f}, {160.f, 90.f}),
                           "01", 72.f, kGold);
  garage.carNameTxt = &Label(engine, "carNameTxt", frame.transform,
                             UiLayout::Anchored({0.5f, 1.f}, {0.f, -60.f}, {560.f, 90.f}), "", 64.f);
  for (const CarSpec& car : cars.cars) garage.carNames.push_back(car.name);

  // Sparkles around a car still to be won; they go once a car is unlocked here.
  engine::SceneObject& sparkles = engine::CreateUiObject(engine, "unlockParticle", frame.transform).gameObject;
  const Vec2 spots[] = {{-420.f, 180.f}, {430.f, 200.f}, {-380.f, -150.f}, {400.f, -170.f}, {300.f, 230.f}};
  for (std::size_t i = 0; i < std::size(spots); ++i) {
    Icon(engine, "star" + std::to_string(i), sparkles.transform, At(spots[i].x, spots[i].y, 50.f, 50.f), "star", kGold);
  }
  garage.unlockParticle = &sparkles;
}

void GarageBuilder::BuildCarButtons(engine::Engine& engine, CarSelection& garage, engine::Transform& panel,
                                    const CarCatalogue& cars) {
  engine::SceneObject& row = engine::CreateUiObject(engine, "carsBtnsRow", panel, At(0.f, -40.f, 1000.f, 140.f)).gameObject;
  const float count = static_cast<float>(cars.cars.size());
  // Up to five cars sit 200 apart; beyond that the spacing shrinks so that the row still fits in
  // 1000, for example 100 for ten cars, with buttons 70 wide. The inner max avoids dividing by
  // zero for an empty catalogue.
  const float spacing = std::min(200.f, 1000.f / std::max(count, 1.f));
  CarSelection* g = &garage;
  for (std::size_t i = 0; i < cars.cars.size(); ++i) {
    // Centres the row on its parent: four cars at a spacing of 200 land at -300, -100, 100 and
    // 300.
    const float x = (static_cast<float>(i) - (count - 1.f) * 0.5f) * spacing;
    // A copy for the click handler, which runs long after this loop has ended and needs the index
    // of its own button.
    const int car = static_cast<int>(i);
    engine::Button& button = Button(engine, "carBtn" + std::to_string(i), row.transform, At(x, 0.f, spacing - 30.f, 130.f),
                                    "", kCardBack, garage.Guarded([g, car] { g->SetSelectedState(car); }));
    // Every button starts with the locked look, whatever the player owns. The sprite is read from
    // the garage, so Build has to set lockedStat before calling this.
    button.gameObject.GetComponent<engine::Image>()->sprite = garage.lockedStat;
    Icon(engine, "lock", button.transform, UiLayout::Anchored({1.f, 1.f}, {-26.f, -26.f}, {44.f, 44.f}), "lock", kGold);
    Icon(engine, "carLook", button.transform, At(0.f, -6.f, 120.f, 90.f), "car", kLockedCar);
    Label(engine, "carNo", button.transform, UiLayout::Anchored({0.f, 1.f}, {30.f, -24.f}, {60.f, 40.f}), TwoDigits(i), 30.f,
          kDim);
    garage.carsBtns.push_back(&button.gameObject);
  }
}

swipe& GarageBuilder::BuildScroller(engine::Engine& engine, CarSelection& garage, engine::Transform& panel,
                                    const CarCatalogue& cars) {
  engine::Image& viewport = engine::CreateImage(engine, "carScroller", panel, At(0.f, -270.f, kViewportWidth, kViewportHeight),
                                                Vec4(0.f, 0.f, 0.f, 0.25f));
  viewport.sprite = RoundedSprite("scrollerBack", 0.1f);
  viewport.gameObject.AddComponent<engine::RectMask>();
  // The scroller holds at most swipe::kCards cards; cars past that number get a button in the row
  // above but no card here.
  const std::size_t cards = std::min<std::size_t>(cars.cars.size(), swipe::kCards);
  // One viewport plus a spacing for each further card lets the first and the last card both reach
  // the middle. Four cards give 1900: the first is centred at 500 and the last at 1400, which is
  // 500 from the end. The check for zero matters because cards is unsigned and cards - 1 would
  // wrap to a huge number.
  const float width = kViewportWidth + kCardSpacing * static_cast<float>(cards > 0 ? cards - 1 : 0);
  engine::RectTransform& content = engine::CreateUiObject(
      engine, "cardContent", viewport.transform, UiLayout::Anchored({0.f, 0.5f}, {}, {width, kViewportHeight}, {0.f, 0.5f}));
  engine::SceneObject& cardRow = engine::CreateUiObject(engine, "cardRow", content.transform, UiLayout::Stretch()).gameObject;
  // Pictures lie in a layer of their own and are not children of the cards, so both layers must
  // use the same x for each car to stay lined up while scrolling.
  engine::SceneObject& pictures = engine::CreateUiObject(engine, "imageContent", content.transform, UiLayout::Stretch()).gameObject;
  engine::Scrollbar& bar = engine::CreateScrollbar(engine, "scrollbar", panel, At(0.f, -425.f, 900.f, 26.f),
                                                   engine::ScrollbarDirection::LeftToRight, Vec4(0.2f, 0.21f, 0.26f, 0.9f), kGold);
  auto& scroll = viewport.gameObject.AddComponent<engine::ScrollRect>();
  scroll.content = &content;
  scroll.scrollbar = &bar;

  auto& list = viewport.gameObject.AddComponent<swipe>();
  // The list and the scroll view share this one bar, so both work from the same scroll position.
  list.scrollbar = &bar;
  list.scrollView = &scroll;
  list.cardRow = &cardRow;
  list.imageContent = &pictures;
  list.charSelection = &garage;
  list.selectedState = RoundedSprite("cardSelected", 0.12f);
  list.nonSelectedState = RoundedSprite("cardIdle", 0.06f);
  // The distance between two neighbouring cards on the scrollbar, 1/3 for four cards. A single
  // card would divide by zero, so it gets 1.
  const float step = cards > 1 ? 1.f / static_cast<float>(cards - 1) : 1.f;
  swipe* s = &list;
  for (std::size_t i = 0; i < cards; ++i) {
    const float x = kViewportWidth * 0.5f + kCardSpacing * static_cast<float>(i);
    const UiLayout spot = UiLayout::Anchored({0.f, 0.5f}, {x, 0.f}, {270.f, 220.f});
    engine::Button& card = engine::CreateButton(engine, "carCard" + std::to_string(i), cardRow.transform, spot, "", kCardSelected);
    // The pointer is captured by value and tells the handler which card was clicked, so one method
    // serves them all.
    engine::Button* self = &card;
    card.onClick.AddListener(list.Guarded([s, self] { s->WhichBtnClicked(self); }));
    auto* background = card.gameObject.GetComponent<engine::Image>();
    background->sprite = list.nonSelectedState;
    list.Content.push_back(background);
    Label(engine, "cardName", card.transform, UiLayout::Anchored({0.5f, 0.f}, {0.f, 30.f}, {250.f, 44.f}),
          cars.cars[i].name, 34.f);
    engine::RectTransform& picture = engine::CreateUiObject(engine, "picture" + std::to_string(i), pictures.transform,
                                                            UiLayout::Anchored({0.f, 0.5f}, {x, 18.f}, {190.f, 110.f}));
    engine::Image& glow = engine::CreateImage(engine, "highlight", picture.transform,
                                              UiLayout::Anchored({0.5f, 0.f}, {0.f, 4.f}, {120.f, 8.f}), kGold);
    // Every highlight starts hidden; none is switched on here.
    glow.gameObject.SetActive(false);
    Icon(engine, "carPicture", picture.transform, UiLayout::Stretch(), "car", Paint(cars.cars[i]));
    // Card i rests at step * i and owns half a step on either side: with four cards, card 1 rests
    // at 1/3 and covers 1/6 to 1/2. Going by the values, maxUpdateScroller holds the lower edge
    // and minUpdateScroller the upper. The first range starts below 0 and the last ends above 1,
    // so both ends of the bar fall inside a range.
    list.maxUpdateScroller.push_back(step * (static_cast<float>(i) - 0.5f));
    list.minUpdateScroller.push_back(step * (static_cast<float>(i) + 0.5f));
  }
  return list;
}

void GarageBuilder::BuildPurchase(engine::Engine& engine, CarSelection& garage, engine::Transform& panel) {
  CarSelection* g = &garage;
  // The locked and owned groups fill the same area of the panel and their controls overlap, so
  // only one of them should be active at a time.
  engine::SceneObject& locked = engine::CreateUiObject(engine, "LockedObj", panel, UiLayout::Stretch()).gameObject;
  Icon(engine, "priceCoin", locked.transform, At(-125.f, -545.f, 76.f, 76.f), "coin", kGold);
  garage.priceTxt = &Label(engine, "priceTxt", locked.transform, At(60.f, -545.f, 260.f, 90.f), "0", 72.f, kGold,
                           engine::TextAlignment::Left);
  engine::Button& buy = Button(engine, "unlockWithCoinsBtn", locked.transform, At(-245.f, -680.f, 450.f, 150.f), "BUY", kGreen,
                               garage.Guarded([g] { g->UnlockCharacterWithCoins(); }), 56.f);
  IconOnButton(engine, buy, "coin", kGold);
  engine::Button& video = Button(engine, "unlockWithVideoBtn", locked.transform, At(245.f, -680.f, 450.f, 150.f), "UNLOCK",
                                 kBlue, garage.Guarded([g] { g->UnlockCharacter(); }), 56.f);
  IconOnButton(engine, video, "video", Vec4(1.f));
  garage.LockedObj = &locked;

  engine::SceneObject& owned = engine::CreateUiObject(engine, "OwnedObj", panel, UiLayout::Stretch()).gameObject;
  Icon(engine, "ownedCheck", owned.transform, At(-120.f, -545.f, 70.f, 70.f), "check", kGreen);
  Label(engine, "ownedLabel", owned.transform, At(40.f, -545.f, 260.f, 90.f), "OWNED", 64.f, kGreen);
  Button(engine, "selectCarBtn", owned.transform, At(0.f, -680.f, 640.f, 150.f), "SELECT", kGreen,
         garage.Guarded([g] { g->SelectCar(); }), 60.f);
  // The screen starts with the locked group showing; the garage holds pointers to both groups so
  // that it can swap them.
  owned.SetActive(false);
  garage.OwnedObj = &owned;

  // Attached to the panel rather than to either group, so it stays in place whichever of them is
  // showing.
  Button(engine, "closeGarageBtn", panel, At(0.f, -855.f, 380.f, 120.f), "BACK", kGrey,
         garage.Guarded([g] { g->CloseSelection(); }), 50.f);
}

void GarageBuilder::Build(engine::Engine& engine, GameManager& manager, engine::Transform& canvas, const CarCatalogue& cars,
                          Upgrades* upgrades) {
  engine::SceneObject& panel = Screen(engine, canvas, "carGaragePanel", "GARAGE");
  auto& garage = panel.AddComponent<CarSelection>();
  // These fields come before the helper calls: the stand reads the manager's cars and the buttons
  // read the locked sprite. The upgrades pointer is only stored here and not used.
  garage.Manager = &manager;
  garage.carUpgrades = upgrades;
  garage.lockedStat = RoundedSprite("carBtnLocked", 0.18f);
  garage.unlockedStat = RoundedSprite("carBtnOwned", 0.45f);
  for (const CarSpec& car : cars.cars) garage.carPrices.push_back(car.price);
  garage.cashTxt = &CoinCounter(engine, panel.transform, "cashTxt");
  BuildStandFrame(engine, garage, panel.transform, cars);
  BuildCarButtons(engine, garage, panel.transform, cars);
  // Connects the two components both ways: the scroller was given the garage while it was built,
  // and the garage now gets the scroller.
  garage._swipe = &BuildScroller(engine, garage, panel.transform, cars);
  BuildPurchase(engine, garage, panel.transform);
  manager.hud.carGaragePanel = &panel;
}

}  // namespace game
