// The result screens on the real scene: the car-unlock card's stages from the stored
// progress, the claim of an earned car, the reward and its multiplier, the pay-out and
// its ad requests and reports. Rewards are paid the way an ad adapter pays them.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mission/MissionRig.h"
#include "game/scenes/ResultScreensBuilder.h"

namespace game {
namespace {

using test::MissionRig;

// Made for designated initialisers: a test names only the fields it cares about, in the order
// declared here, and the others keep their defaults.
struct Progress {
  int missionsDone = 1;
  int levelIndex = 1;
  int carCounter = 0;
  std::vector<int> unlockedCars = {};  // beyond car 0, which a first run unlocks
};

// Copies the whole struct into the lambda, because the argument is usually a temporary that is
// gone before the seeder runs. Each listed car is stored as 1 under its own key, such as Car1 for
// car 1.
auto Seed(const Progress& p) {
  return [p](platform::PersistentStore& s) {
    s.SetInt("MissionNoToShow", p.missionsDone);
    s.SetInt("CurrentLevelNo", p.levelIndex);
    s.SetInt("vehicleCounter", p.carCounter);
    for (int car : p.unlockedCars) s.SetInt(DataManager::CarKey("Car", car), 1);
  };
}

// Opens the win or the failure screen as the finish (or a wreck) does, with the meter's value.
GameComplete& Open(MissionRig& game, bool won, float meter) {
  // The result and the meter must be written before the screen is activated: activation reads them
  // at once, as the earning text and the level report are already there before a frame has run.
  game.Data().isGameComplete = won;
  game.Data().missionReward = meter;
  GameManager& m = game.Manager();
  (won ? m.hud.GameCompleteScreen : m.hud.GameFailScreen)->SetActive(true);
  return won ? game.WinScreen() : game.FailScreen();
}

// Builds a path such as UnlockScreen/unlockFillPanel/FillCard1 below the screen. The joined string
// lives until the end of the full expression, so the pointer from c_str stays valid during the
// lookup.
engine::SceneObject* Card(GameComplete& c, const char* panel, const std::string& card) {
  return MissionRig::Child(c.gameObject, ("UnlockScreen/" + std::string(panel) + "/" + card).c_str());
}

TEST(GameComplete, FiveCoinsPerMeterPointRoundedHalfToEven) {
  const struct {
    float meter;
    int coins;
  } cases[] = {{100.f, 500}, {0.f, 0}, {50.1f, 250}, {50.3f, 252}, {50.5f, 252}, {0.1f, 0}, {0.3f, 2}};
  for (const auto& c : cases) EXPECT_EQ(GameComplete::RewardFor(c.meter), c.coins) << c.meter;
}

TEST(GameComplete, AWinFillsTheLowestLockedCarsCardAQuarterAndStoresTheStep) {
  // A win shows the stage after the stored one: counter 0 shows 25 %, 1 shows 50 % and 2 shows 75
  // %. A stored 3 leads to the full card, which has its own test.
  const struct {
    int counter;
    const char* percentage;
    float fill;
  } cases[] = {{0, "25 %", 0.25f}, {1, "50 %", 0.5f}, {2, "75 %", 0.75f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percentage);
    // Car 3 was bought in the garage; car 1 is still the one to earn.
    MissionRig game(Seed({.carCounter = c.counter, .unlockedCars = {3}}));
    GameComplete& screen = Open(game, true, 80.f);
    // Five coins for each of the 80 points, written as the screen opens and not when the
    // calculation screen appears.
    EXPECT_EQ(screen.missionEarning->text, "400");
    // The sequence is checked at 0.45 s before the unlock screen opens, at 1.15 s with the card
    // filled, and at 1.75 s with the reward open.
    game.Run(0.45);
    EXPECT_FALSE(MissionRig::Shown(screen.UnlockScreen));
    game.Run(0.7);
    EXPECT_TRUE(MissionRig::Shown(Card(screen, "unlockUnFillPanel", "UnFillCard1")));
    EXPECT_FALSE(MissionRig::Shown(Card(screen, "unlockUnFillPanel", "UnFillCard3")));
    EXPECT_EQ(screen.percentageTxt->text, c.percentage);
    EXPECT_FLOAT_EQ(screen.vehicleUnFiller[1]->FillAmount(), c.fill);
    EXPECT_EQ(game.store->GetInt("vehicleCounter"), c.counter + 1);
    // Car 1 is the lowest one still locked; owning car 3 does not move the choice.
    EXPECT_EQ(game.Data().GetRecentVehicleNoToUnlock, 1);
    game.Run(0.6);
    EXPECT_TRUE(MissionRig::Shown(screen.calculationScreen));
  }
}

TEST(GameComplete, ALossShowsTheStageWithoutStoringProgress) {
  // A loss shows the stage as stored, without adding the quarter a win would add. Counter 1 stays
  // on the partly filled card, and counter 3 shows the full card although nothing is earned by it.
  const struct {
    int counter;
    const char* panel;
    const char* card;
  } cases[] = {{1, "unlockUnFillPanel", "UnFillCard1"}, {3, "unlockFillPanel", "FillCard1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counter);
    MissionRig game(Seed({.missionsDone = 6, .carCounter = c.counter}));
    GameComplete& screen = Open(game, false, 0.f);
    game.Run(1.1);
    EXPECT_TRUE(MissionRig::Shown(Card(screen, c.panel, c.card)));
    EXPECT_FALSE(MissionRig::Shown(screen.GetItNowBtn)) << "nothing can be claimed after a loss";
    EXPECT_FALSE(MissionRig::Shown(screen.nothanksbrewardBtn));
    game.Run(0.6);
    EXPECT_TRUE(MissionRig::Shown(screen.calculationScreen));
    // The counter must be unchanged, otherwise losing would bring the player closer to a car.
    EXPECT_EQ(game.store->GetInt("vehicleCounter"), c.counter);
    EXPECT_FALSE(game.Data().unlockedCars[1]);
  }
}

TEST(GameComplete, TheFourthWinWaitsAtTheEarnedCarUntilItIsClaimed) {
  // Either button unlocks the car. Declining leaves car 0 selected, while the video route also
  // selects the new one.
  const struct {
    const char* button;
    bool video;
    int selectedAfter;
  } cases[] = {{"nothanksbrewardBtn", false, 0}, {"GetItNowBtn", true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    MissionRig game(Seed({.missionsDone = 4, .carCounter = 3}));
    GameComplete& screen = Open(game, true, 100.f);
    game.Run(0.6);
    // The counter is back at 0 while the car is still locked, so the unlock has to come from the
    // claim and cannot be read from the counter.
    EXPECT_EQ(game.store->GetInt("vehicleCounter"), 0) << "reset as the fill starts";
    // The other stages move on by themselves within two seconds; this wait shows that the full
    // card does not.
    game.Run(3.0);
    EXPECT_TRUE(MissionRig::Shown(Card(screen, "unlockFillPanel", "FillCard1")));
    EXPECT_TRUE(MissionRig::Shown(screen.endParticle));
    EXPECT_FALSE(MissionRig::Shown(screen.calculationScreen)) << "the screen waits for a claim";
    EXPECT_FALSE(game.Data().unlockedCars[1]);

    auto* button = MissionRig::Child(*screen.unlockFillPanel, c.button)->GetComponent<engine::Button>();
    ASSERT_TRUE(button->Click());
    if (c.video) {
      // The click only asks for the video. The car is handed over when the reward named
      // UnlockTrialCar is paid.
      EXPECT_FALSE(game.Data().unlockedCars[1]) << "nothing before the video's reward";
      ASSERT_TRUE(game.ads.Pay("UnlockTrialCar"));
    }
    EXPECT_TRUE(game.Data().unlockedCars[1]);
    EXPECT_EQ(game.store->GetInt("Car1"), 1);
    EXPECT_EQ(game.store->GetInt("SelectedCar"), c.selectedAfter);
    EXPECT_TRUE(MissionRig::Shown(screen.calculationScreen));
    EXPECT_FALSE(MissionRig::Shown(screen.GetItNowBtn));
    EXPECT_FALSE(MissionRig::Shown(screen.nothanksbrewardBtn));
  }
}

TEST(GameComplete, WithEveryCarUnlockedTheRewardOpensAfterHalfASecond) {
  MissionRig game(Seed({.carCounter = 2, .unlockedCars = {1, 2, 3, 4}}));
  // Guards the seed: cars 1 to 4 plus the first car make up every car only while there are five.
  // With a sixth, the test would run through the card stages instead.
  ASSERT_EQ(game.Data().unlockedCars.size(), 5u);
  GameComplete& screen = Open(game, true, 100.f);
  game.Run(0.55);
  EXPECT_TRUE(game.Data().allCarUnlocked);
  EXPECT_TRUE(MissionRig::Shown(screen.calculationScreen));
  EXPECT_FALSE(MissionRig::Shown(screen.UnlockScreen));
  // With no car left to earn, the win adds nothing to the counter.
  EXPECT_EQ(game.store->GetInt("vehicleCounter"), 2);
}

TEST(GameComplete, ProgressOutsideTheCardStagesStillReachesTheReward) {
  MissionRig game(Seed({}));
  // Loading repairs a stored counter outside 0..3; the screen copes even if one gets past.
  game.Data().vehicleCounter = 7;
  GameComplete& screen = Open(game, true, 100.f);
  game.Run(1.0);
  EXPECT_TRUE(MissionRig::Shown(screen.calculationScreen));
}

// All cars are unlocked in the seed, so the card stages are skipped and the reward opens after
// half a second. The tests here can then start from the calculation screen after a run of 0.6 s.
class CalculationScreen : public ::testing::Test {
 protected:
  MissionRig game{Seed({.missionsDone = 3, .unlockedCars = {1, 2, 3, 4}})};

  GameComplete& OpenCalculation(bool won, float meter) {
    GameComplete& screen = Open(game, won, meter);
    game.Run(0.6);
    EXPECT_TRUE(MissionRig::Shown(screen.calculationScreen));
    return screen;
  }
  // Passes on the button's own answer, so a test can assert that the press was taken.
  static bool Click(GameComplete& screen, const char* name) {
    return MissionRig::Child(*screen.calculationScreen, name)->GetComponent<engine::Button>()->Click();
  }
};

TEST_F(CalculationScreen, TheRewardBarOffersItsSegmentsMultiplier) {
  GameComplete& screen = OpenCalculation(true, 40.f);
  std::set<int> seen;
  // 180 frames of a sixtieth make three seconds. Stepping frame by frame lets the text be compared
  // with the multiplier at every stop: 40 points are worth 200 coins, so a multiplier of 3 must
  // read 600.
  for (int i = 0; i < 180; ++i) {
    game.Run(1.0 / 60.0);
    const int k = screen.rewardMultiplyFactor;
    seen.insert(k);
    ASSERT_EQ(screen.doubleRewardEarning->text, std::to_string(k * 200));
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5})) << "a full sweep passes every segment";
}

TEST_F(CalculationScreen, TheVideoPaysTheRewardTimesTheMultiplierAndReloads) {
  GameComplete& screen = OpenCalculation(true, 50.3f);
  const int cashBefore = game.Data().cash;
  const int loadsBefore = game.engine.scenes.LoadCount();
  ASSERT_TRUE(Click(screen, "doubleRewardBtn"));
  // Read after the click with no frame before the payment, so the bar cannot move on to another
  // segment in between.
  const int k = screen.rewardMultiplyFactor;
  ASSERT_GE(k, 2);
  ASSERT_TRUE(game.ads.Pay("MissionComplete2xReward"));
  EXPECT_FALSE(screen.rewardBar->IsPlaying()) << "the multiplier freezes";
  EXPECT_FALSE(screen.noThanksBtn->IsUsable());
  EXPECT_FALSE(screen.doubleRewardBtn->IsUsable());
  // The meter's 50.3 is rounded to 252 coins first and multiplied afterwards, so a multiplier of 3
  // pays 756.
  EXPECT_EQ(screen.missionReward, 252 * k);
  EXPECT_EQ(game.ads.events, std::vector<std::string>{"GameCompleteNext"});
  // Halfway through the count-up the text already lies between the old and the new total, while
  // the stored cash has not moved.
  game.Run(0.5);
  EXPECT_EQ(game.Data().cash, cashBefore) << "stored when the count-up ends";
  const int shown = std::stoi(screen.EarningTxt->text);
  EXPECT_GT(shown, cashBefore);
  EXPECT_LT(shown, cashBefore + 252 * k);
  game.Run(0.6);
  EXPECT_EQ(game.Data().cash, cashBefore + 252 * k);
  EXPECT_EQ(game.store->GetInt("Cash"), cashBefore + 252 * k);
  EXPECT_TRUE(MissionRig::Shown(screen.Loading));
  // The reload is bracketed too: none yet 3.0 s after the reward, exactly one by 3.4 s.
  game.Run(1.9);
  EXPECT_EQ(game.engine.scenes.LoadCount(), loadsBefore);
  game.Run(0.4);
  EXPECT_EQ(game.engine.scenes.LoadCount(), loadsBefore + 1);
  EXPECT_EQ(game.engine.scenes.ActiveSceneName(), "GamePlay");
}

TEST_F(CalculationScreen, ARewardArrivingAfterTheNoThanksPayOutIsDropped) {
  GameComplete& screen = OpenCalculation(true, 20.f);
  const int cashBefore = game.Data().cash;
  ASSERT_TRUE(Click(screen, "doubleRewardBtn"));
  // The no-thanks button still works while a video is pending, so both pay-outs can be set off for
  // one result. The first to arrive must be the only one: 20 points give 100 coins and no multiple
  // on top.
  ASSERT_TRUE(Click(screen, "noThanksBtn"));
  ASSERT_TRUE(game.ads.Pay("MissionComplete2xReward"));
  game.Run(1.1);
  EXPECT_EQ(game.Data().cash, cashBefore + 100);
}

TEST_F(CalculationScreen, AVideoWatchedBeforeTheFirstSegmentStillPaysThePlainReward) {
  GameComplete& screen = Open(game, true, 20.f);
  // Zero means that no segment has been passed yet. Used as a plain factor it would wipe out the
  // reward, so the pay-out has to count it as one.
  screen.rewardMultiplyFactor = 0;
  const int cashBefore = game.Data().cash;
  screen.CallBackToDoubleReward();
  game.Run(1.1);
  EXPECT_EQ(game.Data().cash, cashBefore + 100);
}

TEST_F(CalculationScreen, WithoutAConnectionTheVideoButtonsAskForNothing) {
  game.ads.reachable = false;
  GameComplete& screen = OpenCalculation(false, 0.f);
  // DoubleYourReward and GetItNow are called directly, so the connection check has to sit in the
  // handlers themselves and not only in the state of their buttons.
  screen.DoubleYourReward();
  ASSERT_TRUE(Click(screen, "skipMissionBtn"));
  screen.GetItNow();
  EXPECT_TRUE(game.ads.rewards.empty());
  EXPECT_TRUE(screen.noThanksBtn->IsUsable()) << "the screen stays usable through no-thanks";
}

TEST_F(CalculationScreen, SkippingALostMissionAfterTheVideoMovesOnAndPays) {
  GameComplete& screen = OpenCalculation(false, 30.f);
  const int cashBefore = game.Data().cash;
  ASSERT_TRUE(Click(screen, "skipMissionBtn"));
  EXPECT_EQ(game.Data().missionNoToShow, 3) << "nothing before the reward";
  ASSERT_TRUE(game.ads.Pay("SkipMissionGameFailed"));
  EXPECT_FALSE(screen.skipMissionBtn->IsUsable());
  EXPECT_FALSE(screen.noThanksBtn->IsUsable());
  // Skipping advances a lost mission as a win would: missions done go from 3 to 4 and the level
  // index from 1 to 2. The 30 points on the meter are still paid, as 150 coins.
  EXPECT_EQ(game.store->GetInt("MissionNoToShow"), 4);
  EXPECT_EQ(game.store->GetInt("CurrentLevelNo"), 2);
  game.Run(1.1);
  EXPECT_EQ(game.Data().cash, cashBefore + 150);
}

TEST(GameComplete, NoThanksAsksForTheInterstitialOnlyFromTwoMissionsWon) {
  const struct {
    int missionsDone;
    bool interstitial;
  } cases[] = {{0, false}, {1, false}, {2, true}, {7, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missionsDone);
    MissionRig game(Seed({.missionsDone = c.missionsDone, .unlockedCars = {1, 2, 3, 4}}));
    GameComplete& screen = Open(game, true, 10.f);
    game.Run(0.6);
    screen.NothanksFunc();
    EXPECT_EQ(game.ads.Requested("GameOverStart_Interstitial_Ad"), c.interstitial);
  }
}

// The reported level counts from zero. A win has raised the count before the screen opens, so one
// is taken off: 8 done reports level 7. After a loss the count is still that of the mission
// played, so 0 reports 0.
TEST(GameComplete, TheLevelReportsNameTheMissionPlayed) {
  const struct {
    bool won;
    int missionsDoneWhenShown;  // a win has already counted its mission
    const char* report;
    int level;
    std::vector<int> rateUs;
    const char* leaving;
  } cases[] = {{true, 1, "Successful", 0, {1}, "GameCompleteNext"},
               {false, 0, "Failed", 0, {}, "GameFailedRestart"},
               {true, 8, "Successful", 7, {8}, "GameCompleteNext"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    MissionRig game(Seed({.missionsDone = c.missionsDoneWhenShown, .unlockedCars = {1, 2, 3, 4}}));
    GameComplete& screen = Open(game, c.won, 100.f);
    ASSERT_EQ(game.ads.levelReports.size(), 1u);
    EXPECT_EQ(game.ads.levelReports[0].event, c.report);
    EXPECT_EQ(game.ads.levelReports[0].level, c.level);
    // The score sent is the reward in coins, 100 points times five, not the meter's own value.
    EXPECT_FLOAT_EQ(game.ads.levelReports[0].score, 500.f);
    EXPECT_TRUE(game.ads.Requested("Show_GameComplete_Banner_Ad"));
    game.Run(2.1);
    EXPECT_EQ(game.ads.rateUsLevels, c.rateUs);
    screen.NothanksFunc();
    // Comparing the whole list also shows that no other event was sent before the player left.
    EXPECT_EQ(game.ads.events, std::vector<std::string>{c.leaving});
  }
}

TEST_F(CalculationScreen, TheCoinBurstFliesToTheCounterAndHidesItself) {
  GameComplete& screen = OpenCalculation(true, 10.f);
  ASSERT_TRUE(Click(screen, "noThanksBtn"));
  game.Run(0.1);
  ASSERT_TRUE(MissionRig::Shown(screen.cashBackObj));
  game.Run(1.8);
  EXPECT_FALSE(screen.cashBackObj->ActiveSelf());
  // Hidden coins keep their last position, so the end of the flight can still be measured against
  // the counter after the burst has gone.
  const engine::Vec3 counter = MissionRig::Child(screen.gameObject, "coinCounter")->transform.Position();
  for (engine::Transform* coin : screen.cashBackObj->transform.Children()) {
    EXPECT_FALSE(coin->Owner().ActiveSelf());
    EXPECT_LT(glm::distance(coin->Position(), counter), 1.f);
  }
}

}  // namespace
}  // namespace game
