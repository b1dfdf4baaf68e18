/*
 * Checks how an upgrade step is paid, with 500 coins or a rewarded video, and what the store,
 * texts and bars hold afterwards. An Offer starts the menu on given stored values; the tests tap
 * the step buttons and read the results back by key or object name. The choice between coins and
 * video is made at a refresh and kept in isUpgradeWithCoin, so some tests change the cash between
 * refresh and press to tell the two apart.
 */
#include "game/menus/Upgrades.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/vehicle/VehicleController.h"
#include "game/menus/MenuRig.h"
#include "game/mission/DataManager.h"

namespace game {
namespace {

using test::MenuRig;

// The offer shows from the second mission on.
struct Offer : MenuRig {
  explicit Offer(std::map<std::string, int> stored) : MenuRig(WithOffer(std::move(stored))) {}
  // emplace leaves an existing key alone, so a test can pass its own MissionNoToShow; without one,
  // 1 is stored.
  static std::map<std::string, int> WithOffer(std::map<std::string, int> stored) {
    stored.emplace("MissionNoToShow", 1);
    return stored;
  }
  Upgrades& Screen() const { return *Object("upgradePanel").GetComponent<Upgrades>(); }
  float Fill(const std::string& path) const { return Object(path).GetComponent<engine::Image>()->FillAmount(); }
  /// Spends coins elsewhere (the garage) without the offer refreshing.
  void Spend(int coins) { harness.Manager().progress._dataManager->SetCash(-coins); }
};

TEST(Upgrades, CoinsAbove500PayAStepFewerAskForAVideo) {
  const struct {
    int cash;
    bool withCoins;
    // 501 is the lowest balance that chooses coins, leaving 501 - 500 = 1. A balance of exactly
    // 500 depends on the earlier choice and has its own test.
    int cashAfter;
  } cases[] = {{499, false, 499}, {501, true, 1}, {5000, true, 4500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cash);
    Offer o({{"Cash", c.cash}});
    ASSERT_TRUE(o.Shown("upgradePanel"));
    EXPECT_EQ(o.Shown("engineUpgradeBtn/coinPack"), c.withCoins);
    EXPECT_EQ(o.Shown("engineUpgradeBtn/freeVideo"), !c.withCoins);
    ASSERT_TRUE(o.Tap("engineUpgradeBtn"));
    EXPECT_EQ(o.Stored("Cash"), c.cashAfter);
    EXPECT_EQ(o.videos->PendingPlacement(), c.withCoins ? "" : "Upgrades");
    EXPECT_EQ(o.Stored("EngineCarNo0"), c.withCoins ? 1 : 0) << "a video step waits for its reward";
    if (!c.withCoins) {
      ASSERT_TRUE(o.videos->GrantReward());
    }
    EXPECT_EQ(o.Stored("EngineCarNo0"), 1);
    EXPECT_EQ(o.TextOf("engineUpgradeTxt"), "1/4");
    EXPECT_FLOAT_EQ(o.Fill("engineUpgradedBarFill"), 0.25f);
    EXPECT_EQ(o.Stored("HandlingCarNo0"), 0);
  }
}

TEST(Upgrades, ExactlyTheStepPriceKeepsTheLastRefreshsChoice) {
  Offer o({{"Cash", 1000}});  // the refresh at creation chose coins
  o.Spend(500);
  // At exactly 500 the refresh changes nothing, so the choice made at 1000 stands and the tap
  // below can take the balance to 0.
  o.Screen().CheckForVideoOrCoin();
  EXPECT_TRUE(o.Screen().isUpgradeWithCoin);
  EXPECT_TRUE(o.Shown("brakeUpgradeBtn/coinPack"));
  o.Tap("brakeUpgradeBtn");
  EXPECT_EQ(o.Stored("Cash"), 0);
  EXPECT_EQ(o.Stored("BrakeCarNo0"), 1);
  EXPECT_TRUE(o.Shown("brakeUpgradeBtn/freeVideo")) << "the step's own refresh found 0 coins";
}

TEST(Upgrades, CoinsSpentInTheGarageSinceTheRefreshSendTheStepToTheVideoNeverBelowZero) {
  Offer o({{"Cash", 1000}});
  o.Spend(700);  // a car bought: 300 left, the offer still says coins
  ASSERT_TRUE(o.Screen().isUpgradeWithCoin);
  // The press looks at the balance again: 300 does not cover 500, so it asks for a video although
  // the flag still says coins.
  o.Tap("handlingUpgradeBtn");
  EXPECT_EQ(o.Stored("Cash"), 300);
  EXPECT_EQ(o.videos->PendingPlacement(), "Upgrades");
  ASSERT_TRUE(o.videos->GrantReward());
  EXPECT_EQ(o.Stored("HandlingCarNo0"), 1);
  EXPECT_EQ(o.Stored("Cash"), 300);
}

TEST(Upgrades, TheFourthStepFillsTheBarAndFurtherPressesDoNothing) {
  Offer o({{"Cash", 3000}, {"EngineCarNo0", 3}});
  EXPECT_EQ(o.TextOf("engineUpgradeTxt"), "3/4");
  EXPECT_FLOAT_EQ(o.Fill("engineUpgradedBarFill"), 0.75f);
  o.Tap("engineUpgradeBtn");
  EXPECT_EQ(o.TextOf("engineUpgradeTxt"), "4/4");
  EXPECT_FLOAT_EQ(o.Fill("engineUpgradedBarFill"), 1.f);
  EXPECT_EQ(o.Screen().btnImg[0]->color, o.Screen().fullUpgradeColor);
  EXPECT_EQ(o.Screen().btnImg[1]->color, o.Screen().normalColor);
  EXPECT_TRUE(o.Shown("engineUpgradeBtn/fullUpgraded"));
  EXPECT_FALSE(o.Shown("engineUpgradeBtn/coinPack"));
  EXPECT_FALSE(o.Shown("engineUpgradeBtn/freeVideo"));
  for (int press = 0; press < 2; ++press) o.Tap("engineUpgradeBtn");
  // Only the step from 3 to 4 was paid, 3000 - 500 = 2500; the two extra presses took no coins and
  // requested no video.
  EXPECT_EQ(o.Stored("Cash"), 2500);
  EXPECT_EQ(o.Stored("EngineCarNo0"), 4);
  EXPECT_EQ(o.videos->PendingPlacement(), "");
}

TEST(Upgrades, StepsChangeNoDrivingParameterOfTheCar) {
  // Enough for all twelve steps, three kinds times four at 500 each, with 3000 left, so no step
  // turns to a video and stays unpaid.
  Offer o({{"Cash", 9000}});
  const auto* car = o.harness.Manager().cars.ActiveCar->GetComponent<engine::VehicleController>();
  // This has to be a copy: a reference would compare the live tuning with itself and pass whatever
  // the steps did.
  const engine::VehicleTuning before = car->tuning;
  for (const char* kind : {"engineUpgradeBtn", "handlingUpgradeBtn", "brakeUpgradeBtn"}) {
    for (int step = 0; step < 4; ++step) o.Tap(kind);
  }
  EXPECT_EQ(o.Stored("Cash"), 9000 - 12 * 500);
  EXPECT_EQ(car->tuning.maxDriveForce, before.maxDriveForce);
  EXPECT_EQ(car->tuning.maxForwardSpeed, before.maxForwardSpeed);
  EXPECT_EQ(car->tuning.maxBrakeForce, before.maxBrakeForce);
  EXPECT_EQ(car->tuning.tyreGrip, before.tyreGrip);
  EXPECT_EQ(car->tuning.maxSteerAngle, before.maxSteerAngle);
}

}  // namespace
}  // namespace game
