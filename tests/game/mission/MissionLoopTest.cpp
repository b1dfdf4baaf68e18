// Whole missions played headless as a player plays them: hold the pedal to the finish,
// take the plain reward, and the next mission is laid out; or wreck the car, see the
// failure screen pay nothing, and replay the same level.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/mission/MissionRig.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {
namespace {

using test::MissionRig;

// Child returns null for a path it cannot find and the result is dereferenced here, so `name` must
// be a button that exists under this screen's calculationScreen. The click's own result is passed
// back for the caller to assert.
bool ClickCalculationButton(GameComplete& screen, const char* name) {
  return MissionRig::Child(*screen.calculationScreen, name)->GetComponent<engine::Button>()->Click();
}

// An impact that uses up the whole damage allowance.
void Wreck(GameManager& m) { m.cars.ActiveCar->GetComponent<VehicleDamage>()->DamageEffect(1000.f); }

TEST(MissionLoop, DrivingToTheFinishPaysFiveTimesTheMeterAndLaysOutTheNextMission) {
  MissionRig game;
  GameManager& first = game.Manager();
  EXPECT_EQ(first.hud.levelNoTxt->text, "MISSION 1");
  game.Run(0.5);
  first.PressPedal();
  ASSERT_TRUE(game.RunUntil([&] { return MissionRig::Shown(first.hud.GameCompleteScreen); }, 150.0))
      << "the car stopped at z " << first.PlayerCarPosition().z;
  const float meter = game.Data().missionReward;
  EXPECT_GT(meter, 0.f);
  // Both numbers count from zero and have moved on by the time the win screen shows, before any
  // reload: 1 here is what the next layout shows as "MISSION 2" and takes from Levels[1].
  EXPECT_EQ(game.Data().missionNoToShow, 1);
  EXPECT_EQ(game.Data().CurrentMissionNo, 1);

  GameComplete& screen = game.WinScreen();
  ASSERT_TRUE(game.RunUntil([&] { return MissionRig::Shown(screen.calculationScreen); }, 3.0));
  EXPECT_EQ(screen.percentageTxt->text, "25 %");
  const int cashBefore = game.Data().cash;
  // The reload brings back a scene of the same name, so the name cannot tell that it happened. The
  // load count can, provided it is read before the click.
  const int loadsBefore = game.engine.scenes.LoadCount();
  ASSERT_TRUE(ClickCalculationButton(screen, "noThanksBtn"));
  ASSERT_TRUE(game.RunUntil([&] { return game.engine.scenes.LoadCount() > loadsBefore; }, 5.0));
  game.Run(0.1);

  EXPECT_EQ(game.engine.scenes.ActiveSceneName(), "GamePlay");
  EXPECT_EQ(game.Data().cash, cashBefore + GameComplete::RewardFor(meter));
  EXPECT_EQ(game.store->GetInt("Cash"), cashBefore + GameComplete::RewardFor(meter));
  // Fetched again because `first` belongs to the scene that was just replaced.
  GameManager& next = game.Manager();
  EXPECT_EQ(next.hud.levelNoTxt->text, "MISSION 2");
  EXPECT_EQ(next.progress.CurrentLevel, next.progress.Levels[1]);
  EXPECT_EQ(next.State(), MissionState::LaidOut);
  EXPECT_FALSE(MissionRig::Shown(next.hud.GameCompleteScreen));
  EXPECT_EQ(game.store->GetInt("vehicleCounter"), 1);
}

TEST(MissionLoop, AWreckAfterAWinPaysNothingAndReplaysTheSameLevel) {
  // The seed runs before the scenes are registered and the splash plays, so the first layout
  // already reads it. Level 4 counts from zero, hence Levels[4] and "MISSION 5" at the end.
  MissionRig game([](platform::PersistentStore& s) {
    s.SetInt("CurrentLevelNo", 4);
    s.SetInt("MissionNoToShow", 4);
    s.SetInt("vehicleCounter", 1);
  });
  // An earlier finish in this run left its reward behind.
  game.Data().missionReward = 90.f;
  // Loading the scene again lays the mission out with the 90 already in the shared data, which is
  // how a replay in the same run would find it.
  const int loadsAtStart = game.engine.scenes.LoadCount();
  game.engine.scenes.LoadScene("GamePlay");
  game.Run(0.1);
  ASSERT_EQ(game.engine.scenes.LoadCount(), loadsAtStart + 1);

  GameManager& m = game.Manager();
  game.Run(0.5);
  m.PressPedal();
  game.Run(3.0);
  Wreck(m);
  EXPECT_TRUE(m.progress.isFinishGame);
  GameComplete& screen = game.FailScreen();
  ASSERT_TRUE(game.RunUntil([&] { return MissionRig::Shown(m.hud.GameFailScreen); }, 3.5))
      << "the wreck opens the failure screen";
  EXPECT_FALSE(game.Data().isGameComplete);
  // The 90 left in the shared data must not reach this screen.
  EXPECT_EQ(screen.missionReward, 0) << "a wreck pays nothing";
  EXPECT_EQ(screen.missionEarning->text, "0");
  ASSERT_TRUE(game.RunUntil([&] { return MissionRig::Shown(screen.calculationScreen); }, 3.0));
  EXPECT_EQ(screen.percentageTxt->text, "50 %");
  // The button pointer may be null; passing null on to Shown makes that a failed expectation
  // instead of a crash.
  EXPECT_TRUE(MissionRig::Shown(screen.skipMissionBtn ? &screen.skipMissionBtn->gameObject : nullptr));

  const int cashBefore = game.Data().cash;
  const int loadsBefore = game.engine.scenes.LoadCount();
  ASSERT_TRUE(ClickCalculationButton(screen, "noThanksBtn"));
  ASSERT_TRUE(game.RunUntil([&] { return game.engine.scenes.LoadCount() > loadsBefore; }, 5.0));
  game.Run(0.1);
  EXPECT_EQ(game.Data().cash, cashBefore);
  // Still the seeded value: the screen showed 50 %, but a loss does not store a step forward as
  // the win above does.
  EXPECT_EQ(game.store->GetInt("vehicleCounter"), 1);
  EXPECT_EQ(game.Manager().progress.CurrentLevel, game.Manager().progress.Levels[4]);
  EXPECT_EQ(game.Manager().hud.levelNoTxt->text, "MISSION 5");
}

}  // namespace
}  // namespace game
