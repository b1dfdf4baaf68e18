/*
 * Plays through the garage as a player would, tapping buttons in a headless gameplay scene and
 * reading back texts, visible objects and stored values. The tests cover buying a car with coins
 * or a video, choosing it, and the scrolling card list that follows the selection, a finger or a
 * click. Buying and choosing are separate steps: the first stores ownership under a key per car,
 * the second stores SelectedCar and swaps the car in the scene. A final test checks the growing
 * buttons shared by the garage and the mode panel.
 */
#include "game/menus/CarSelection.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/MenuRig.h"
#include "game/menus/Upgrades.h"
#include "game/menus/swipe.h"
#include "game/mission/DataManager.h"
#include "game/mission/LevelsData.h"

namespace game {
namespace {

using test::MenuRig;

// The garage button shows from the fourth mission on.
constexpr int kGarageMissions = 3;

// Opens the garage during construction, so tests start with the panel showing. The tap is checked
// with EXPECT because ASSERT returns from the function, which a constructor does not allow.
struct Garage : MenuRig {
  explicit Garage(std::map<std::string, int> stored) : MenuRig(WithGarage(std::move(stored))) {
    EXPECT_TRUE(Tap("garageBtn"));
    harness.Run(0.1);
  }
  static std::map<std::string, int> WithGarage(std::map<std::string, int> stored) {
    // emplace leaves an existing entry alone, so a test that supplies its own MissionNoToShow
    // keeps it.
    stored.emplace("MissionNoToShow", kGarageMissions);
    return stored;
  }
  CarSelection& Selection() const { return *Object("carGaragePanel").GetComponent<CarSelection>(); }
  swipe& List() const { return *Object("carScroller").GetComponent<swipe>(); }
  int Price(int car) const { return Selection().carPrices.at(static_cast<std::size_t>(car)); }
};

// Having exactly the price is not enough. With 0 extra coins the cash stays at the price and the
// car stays locked; with 1 extra the purchase goes through and leaves 1 coin.
TEST(CarSelection, CoinPurchaseNeedsMoreCoinsThanThePriceAndDoesNotChooseTheCar) {
  constexpr int kCar = 1;
  for (const int extra : {0, 1}) {
    SCOPED_TRACE(extra);
    Garage g({});
    g.harness.Manager().progress._dataManager->SetCash(g.Price(kCar) + extra);
    // The cash was changed while the panel was open; closing and reopening it makes the panel read
    // the new amount.
    ASSERT_TRUE(g.Tap("closeGarageBtn"));
    ASSERT_TRUE(g.Tap("garageBtn"));
    EXPECT_EQ(g.TextOf("carGaragePanel/cashTxt"), std::to_string(g.Price(kCar) + extra)) << "opening refreshes";
    ASSERT_TRUE(g.Tap("carBtn1"));
    EXPECT_TRUE(g.Shown("LockedObj"));
    EXPECT_EQ(g.TextOf("priceTxt"), std::to_string(g.Price(kCar)));
    g.Tap("unlockWithCoinsBtn");
    const bool bought = extra > 0;
    EXPECT_EQ(g.Stored("Cash"), bought ? 1 : g.Price(kCar));
    EXPECT_EQ(g.Stored("Car1"), bought ? 1 : 0);
    EXPECT_EQ(g.TextOf("carGaragePanel/cashTxt"), std::to_string(g.Stored("Cash")));
    EXPECT_EQ(g.Shown("OwnedObj"), bought);
    EXPECT_EQ(g.Shown("carBtn1/lock"), !bought);
    EXPECT_EQ(g.Stored("SelectedCar"), 0) << "owning a car is not choosing it";
    EXPECT_TRUE(g.Shown("carGaragePanel"));
  }
}

TEST(CarSelection, TheStandShowsOneCarAtATimeWithItsTwoDigitNumberAndName) {
  Garage g({});
  const std::size_t cars = g.Selection().cars.size();
  ASSERT_GE(cars, 2u);
  for (std::size_t shown = 0; shown < cars; ++shown) {
    g.Tap("carBtn" + std::to_string(shown));
    for (std::size_t i = 0; i < cars; ++i) EXPECT_EQ(g.Selection().cars[i]->ActiveSelf(), i == shown);
    // The fixed leading zero fits up to nine cars; the test below covers numbers of ten and more.
    EXPECT_EQ(g.TextOf("CarNoTxt"), "0" + std::to_string(shown + 1));
    EXPECT_EQ(g.TextOf("carNameTxt"), g.Selection().carNames[shown]);
  }
}

// The index counts from 0 and the text from 1, padded to two digits: index 8 gives "09", index 9
// gives "10".
TEST(CarSelection, CarNumbersHaveTwoDigits) {
  const struct {
    int index;
    const char* shown;
  } cases[] = {{0, "01"}, {8, "09"}, {9, "10"}, {11, "12"}};
  for (const auto& c : cases) EXPECT_EQ(CarSelection::CarNumberText(c.index), c.shown) << c.index;
}

TEST(CarSelection, TheVideoUnlockNeedsALockedCarAndANetworkAndUnlocksOnlyOnTheReward) {
  {
    Garage owned({});
    owned.Tap("unlockWithVideoBtn");  // car 0 is owned: its video control is not even shown
    // Calls the unlock directly as well, so the ownership check is tested in the method itself and
    // not just through the hidden button.
    owned.Selection().UnlockCharacter();
    EXPECT_EQ(owned.videos->PendingPlacement(), "");
  }
  Garage g({{"Cash", 100}});
  g.Tap("carBtn2");
  g.videos->online = false;
  g.Tap("unlockWithVideoBtn");
  EXPECT_EQ(g.videos->PendingPlacement(), "") << "no network, no video";
  g.videos->online = true;
  g.Tap("unlockWithVideoBtn");
  EXPECT_EQ(g.videos->PendingPlacement(), "UnlockVehicle");
  EXPECT_EQ(g.Stored("Car2"), 0) << "nothing before the video is watched";
  ASSERT_TRUE(g.videos->GrantReward());
  g.harness.Run(0.05);
  EXPECT_EQ(g.Stored("Car2"), 1);
  EXPECT_EQ(g.Stored("Cash"), 100);
  EXPECT_TRUE(g.Shown("OwnedObj"));
}

// The reward callback outlives the garage that asked for the video. GrantReward still returns true
// because a video was pending, but the callback must notice that its panel is gone and leave Car3
// unowned.
TEST(CarSelection, AVideoRewardAfterTheSceneReloadedUnlocksNothingAndDoesNotCrash) {
  Garage g({});
  g.Tap("carBtn3");
  g.Tap("unlockWithVideoBtn");
  g.harness.engine.LoadSceneImmediate("GamePlay");
  g.harness.Run(0.05);
  EXPECT_TRUE(g.videos->GrantReward());
  EXPECT_EQ(g.Stored("Car3"), 0);
}

TEST(CarSelection, ChoosingBeforeTheFirstPressSwapsTheCarAtTheSpawnPointAndShowsItsUpgrades) {
  // The two upgrades belong to different cars, so the texts reveal whose levels are displayed:
  // brakes read 2/4 for car 0, then 0/4 for car 2, whose engine reads 3/4.
  Garage g({{"Car2", 1}, {"EngineCarNo2", 3}, {"BrakeCarNo0", 2}});
  GameManager& m = g.harness.Manager();
  EXPECT_EQ(g.TextOf("brakeUpgradeTxt"), "2/4");
  g.Tap("carBtn2");
  ASSERT_TRUE(g.Tap("selectCarBtn"));
  EXPECT_EQ(g.Stored("SelectedCar"), 2);
  EXPECT_EQ(m.cars.ActiveCar, m.cars.Cars[2]);
  EXPECT_TRUE(m.cars.Cars[2]->ActiveSelf());
  EXPECT_FALSE(m.cars.Cars[0]->ActiveSelf());
  const engine::Vec3 spawn = m.progress.CurrentLevel->spawnPoint->transform.Position();
  EXPECT_LT(glm::length(m.cars.Cars[2]->transform.Position() - spawn), 0.5f);
  EXPECT_FALSE(g.Shown("carGaragePanel"));
  EXPECT_EQ(g.TextOf("engineUpgradeTxt"), "3/4") << "the offer shows the chosen car's levels";
  EXPECT_EQ(g.TextOf("brakeUpgradeTxt"), "0/4");
}

// A stored car beyond the last card stops at the last one: with five cards, 7 ends on card 4 at
// scrollbar value 1.0, while 3 ends on card 3 at 0.75.
TEST(CarSelection, OpeningMovesTheListToTheSelectedCarsCardAQuarterSecondAfterTheScrollerStarts) {
  const struct {
    int stored;
    int card;
  } cases[] = {{3, 3}, {7, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Garage g({{"SelectedCar", c.stored}, {"Car3", 1}});
    swipe& list = g.List();
    EXPECT_EQ(list.scrollbar->Value(), 0.f) << "nothing moves before the quarter second";
    g.harness.Run(1.5);
    // The cards are spread evenly over the scrollbar's 0 to 1 range, so five cards leave four gaps
    // of 0.25.
    const float step = 1.f / static_cast<float>(list.pos.size() - 1);
    EXPECT_NEAR(list.scrollbar->Value(), step * static_cast<float>(c.card), 0.02f);
    EXPECT_EQ(list.CharacterIndex, c.card);
    EXPECT_EQ(list.Content[static_cast<std::size_t>(c.card)]->sprite, list.selectedState);
    EXPECT_EQ(list.Content[0]->sprite, list.nonSelectedState);
  }
}

TEST(CarSelection, AFingerDragsTheListAndLettingGoSnapsItOntoTheNearestCard) {
  Garage g({});
  g.harness.Run(1.0);
  EXPECT_EQ(g.TextOf("CarNoTxt"), "01");
  swipe& list = g.List();
  engine::UiSystem& ui = engine::Ui(g.harness.engine);
  // The scroller sits 270 units below the middle of the 1080 x 1920 reference screen.
  const float y = 960.f - 270.f;
  ui.PointerDown(0, {800.f, y});
  // Moves the finger 340 units to the left in steps of 10, running one fixed time step after each
  // move so the list can follow gradually.
  for (float x = 790.f; x >= 460.f; x -= 10.f) {
    ui.PointerMove(0, {x, y});
    g.harness.Run(engine::Time{}.fixedDeltaTime);
  }
  const float dragged = list.scrollbar->Value();
  EXPECT_GT(dragged, 0.25f) << "the list follows the finger past card 1";
  ui.PointerUp(0, {460.f, y});
  g.harness.Run(1.5);
  // The drag went past 0.25, but the release point is still nearer to card 1 than to card 2 at
  // 0.5, so the list moves back to 0.25.
  EXPECT_NEAR(list.scrollbar->Value(), 0.25f, 0.02f);
  EXPECT_EQ(list.CharacterIndex, 1);
  EXPECT_EQ(g.TextOf("CarNoTxt"), "02") << "letting go shows the car of the card the list settles on";
}

// The second click checks that the lookup starts afresh: after card 2, clicking card 4 must yield
// 4 and not the earlier match.
TEST(CarSelection, ACardClickShowsItsCarAndALaterClickFindsOnlyItsOwnCard) {
  Garage g({});
  g.harness.Run(0.5);
  ASSERT_TRUE(g.Tap("carCard2"));
  EXPECT_EQ(g.TextOf("CarNoTxt"), "03");
  g.harness.Run(1.5);
  EXPECT_NEAR(g.List().scrollbar->Value(), 0.5f, 0.02f);
  ASSERT_TRUE(g.Tap("carCard4"));
  EXPECT_EQ(g.TextOf("CarNoTxt"), "05");
  EXPECT_EQ(g.List().btnNumber, 4);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The first button of each pair is the stored default, car 0 or forest, and is already enlarged
// after opening without a tap. Picking another must shrink it back to 1.0, or two buttons would
// look chosen. Car2 is stored as owned and MissionNoToShow is 3 so that the garage button appears.
TEST(MenuPulse, TheChosenButtonGrowsToATenthMoreAndTheOneBeforeEasesBack) {
  const struct {
    const char* open;
    const char* first;
    const char* second;
  } cases[] = {{"garageBtn", "carBtn0", "carBtn2"}, {"modeBtn", "forestBtn", "desertBtn"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.open);
    test::MenuRig rig({{"MissionNoToShow", 3}, {"Car2", 1}});
    rig.Tap(c.open);
    rig.harness.Run(1.0);
    EXPECT_NEAR(rig.Object(c.first).transform.LocalScale().x, 1.1f, 0.01f);
    rig.Tap(c.second);
    rig.harness.Run(1.5);
    EXPECT_NEAR(rig.Object(c.second).transform.LocalScale().y, 1.1f, 0.01f);
    EXPECT_NEAR(rig.Object(c.first).transform.LocalScale().x, 1.f, 0.01f);
  }
}

}  // namespace
}  // namespace game
