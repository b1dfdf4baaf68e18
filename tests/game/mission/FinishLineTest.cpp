// The finish line and the finish steps on the real scene: which step the car's allowance
// picks, the take-over at the crossing, the bonus race's result, and what the completion
// stores.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/VehicleController.h"
#include "game/mission/FinishAction.h"
#include "game/mission/FinishCompletion.h"
#include "game/mission/FinishStepAction.h"
#include "game/mission/MissionRig.h"
#include "game/mission/StepToActivate.h"
#include "game/obstacles/EndPointObstacle.h"
#include "game/obstacles/RagdollAction.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/CarPhysics.h"
#include "game/vehicles/VehicleControllerGame.h"
#include "game/vehicles/VehicleDamage.h"
#include "game/vehicles/VehicleStandardInput.h"

namespace game {
namespace {

using test::MissionRig;

// Captures both numbers by value, so the returned seeder stays valid after this call ends. Level
// index and missions done are separate keys: AtLevel(9, 9) is the tenth level with nine missions
// behind the player.
auto AtLevel(int levelIndex, int missionsDone = 0) {
  return [=](platform::PersistentStore& s) {
    s.SetInt("CurrentLevelNo", levelIndex);
    s.SetInt("MissionNoToShow", missionsDone);
  };
}

// Both lookups are dereferenced unchecked, so the current level must have a child named finishLine
// that carries a FinishAction.
FinishAction& Line(GameManager& m) {
  return *MissionRig::Child(m.progress.CurrentLevel->gameObject, "finishLine")->GetComponent<FinishAction>();
}

// Resolved from ActiveCar on each call, so it follows a change of car.
CarPhysics& Player(GameManager& m) { return *m.cars.ActiveCar->GetComponent<CarPhysics>(); }

// The step the line showed (there is exactly one after a crossing).
int ShownStep(GameManager& m) {
  // Stays -1 when no step is active, which the test of the rival thrown wide relies on.
  int shown = -1;
  const auto& steps = m.scenery.stepActivateObj->steps;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i]->ActiveSelf()) {
      // This check is not fatal and the loop goes on, so with steps 3 and 5 active it records a
      // failure and returns 5.
      EXPECT_EQ(shown, -1) << "more than one step shown";
      shown = static_cast<int>(i);
    }
  }
  return shown;
}

// Call it only once a step is shown: without one, ShownStep gives -1, and the cast would turn that
// into a huge index.
FinishStepAction& StepShown(GameManager& m) {
  return *m.scenery.stepActivateObj->steps[static_cast<std::size_t>(ShownStep(m))]->GetComponent<FinishStepAction>();
}

// The step number is the allowance divided by ten. 55 gives 5.5 and rounds to 6, 45 gives 4.5 and
// rounds to 4, 65 gives 6.5 and rounds to 6, and 75 gives 7.5 and rounds to 8. Anything below zero
// becomes 0.
TEST(FinishSteps, AllowanceToStepNumberRoundsHalvesToEvenAndNeverGoesNegative) {
  const struct {
    float allowance;
    int step;
  } cases[] = {{100.f, 10}, {55.f, 6}, {45.f, 4}, {4.f, 0}, {0.f, 0}, {-7.f, 0}, {64.9f, 6}, {65.f, 6}, {75.f, 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(StepToActivate::StepNumber(c.allowance), c.step) << c.allowance;
  }
}

TEST(FinishSteps, TheCrossingShowsTheStepForTheRemainingAllowance) {
  MissionRig game(AtLevel(0));
  GameManager& m = game.Manager();
  ASSERT_NE(m.scenery.stepActivateObj, nullptr);
  EXPECT_TRUE(m.scenery.stepActivateObj->gameObject.transform.IsChildOf(m.progress.CurrentLevel->gameObject.transform))
      << "the registered steps must be the level being played";
  auto* damage = m.cars.ActiveCar->GetComponent<VehicleDamage>();
  // The list index is the step number less one, held at 0 at the bottom: 100 is step 10 at index
  // 9, 45 is step 4 at index 3, and both 4 and -3 end at index 0.
  const struct {
    float allowance;
    int stepIndex;
  } cases[] = {{100.f, 9}, {55.f, 5}, {45.f, 3}, {4.f, 0}, {-3.f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allowance);
    // Without this, a step left active by the previous case would be counted along with the new
    // one.
    for (auto* step : m.scenery.stepActivateObj->steps) step->SetActive(false);
    // The remaining allowance lives in maxDamage, so a low value means a battered car, not a
    // sturdy one.
    damage->maxDamage = c.allowance;
    m.scenery.stepActivateObj->StepToActivateFunc();
    EXPECT_EQ(ShownStep(m), c.stepIndex);
    // Flags and steps run in parallel: the flag at an index belongs to the step at the same index.
    EXPECT_EQ(m.scenery.stepActivateObj->currentFlag,
              m.scenery.stepActivateObj->flags[static_cast<std::size_t>(c.stepIndex)]);
  }
}

TEST(FinishLine, CrossingTakesOverThePlayersCarWithAFinishPushForItsSpeed) {
  // The slower car gets the stronger push: 10 at speed 15 against 8 at speed 25.
  const struct {
    float speed;
    float push;
  } cases[] = {{25.f, 8.f}, {15.f, 10.f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    // A crossing sets isFinishGame and takes the car over, so each speed needs a scene that has
    // not been finished yet.
    MissionRig game(AtLevel(0));
    GameManager& m = game.Manager();
    m.PressPedal();
    auto* controller = m.cars.ActiveCar->GetComponent<engine::VehicleController>();
    // No frame runs between this write and the crossing, so the crossing sees exactly this speed.
    controller->speed = c.speed;
    Line(m).CarTriggerAction(Player(m));
    EXPECT_TRUE(m.progress.isFinishGame);
    EXPECT_FLOAT_EQ(Player(m).value, c.push);
    EXPECT_TRUE(Player(m).ApplyForce);
    EXPECT_FLOAT_EQ(controller->throttleInput, 1.f) << "the car drives on by itself";
    EXPECT_FALSE(m.cars.VehicleInput->isStop);
    EXPECT_FALSE(MissionRig::Shown(m.hud.allBtnPanel));
    EXPECT_EQ(ShownStep(m), 9);
  }
}

TEST(FinishLine, AWinStoresTheNextMissionAtOnceAndShowsTheWinScreenThreeSecondsLater) {
  MissionRig game(AtLevel(9, 9));
  GameManager& m = game.Manager();
  m.PressPedal();
  m.ReportAllowance(64.f);  // what the player's car reports after its knocks
  // A finger on the meter moves only the picture: the reward is the reported allowance.
  m.hud.earningCalculate->SetValue(12.f);
  // The order matters: the crossing shows the step, StepShown can then find it, and entering that
  // step stops the car and starts the completion.
  Line(m).CarTriggerAction(Player(m));
  FinishStepAction& step = StepShown(m);
  step.CarTriggerAction(Player(m));
  EXPECT_FLOAT_EQ(m.cars.ActiveCar->GetComponent<engine::VehicleController>()->handbrakeInput, 1.f);
  EXPECT_TRUE(m.cars.ActiveCar->GetComponent<VehicleControllerGame>()->isFinish);
  EXPECT_FALSE(Player(m).ApplyForce);

  // The win screen has its own three second wait after the completion, so it is still hidden at
  // 1.1 s and must be up by 4.1 s.
  game.Run(1.1);  // the completion
  EXPECT_FLOAT_EQ(game.Data().missionReward, 64.f);
  // The level index wraps from 9 to 0 while the count of missions done carries on from 9 to 10, so
  // neither can be worked out from the other.
  EXPECT_EQ(game.Data().CurrentMissionNo, 0) << "after the tenth level the first comes again";
  EXPECT_EQ(game.Data().missionNoToShow, 10);
  EXPECT_EQ(game.store->GetInt("CurrentLevelNo"), 0);
  EXPECT_EQ(game.store->GetInt("MissionNoToShow"), 10);
  EXPECT_TRUE(MissionRig::Shown(m.scenery.endPointParticles));
  EXPECT_FALSE(MissionRig::Shown(m.hud.GameCompleteScreen));
  game.Run(3.0);
  EXPECT_TRUE(MissionRig::Shown(m.hud.GameCompleteScreen));
  EXPECT_TRUE(game.Data().isGameComplete);
  EXPECT_FALSE(MissionRig::Shown(m.hud.GameFailScreen));
}

TEST(FinishLine, ASecondEntryOfAStepDoesNothing) {
  MissionRig game(AtLevel(0, 0));
  GameManager& m = game.Manager();
  m.PressPedal();
  Line(m).CarTriggerAction(Player(m));
  FinishStepAction& step = StepShown(m);
  step.CarTriggerAction(Player(m));
  // Half a second is short of the completion, so the second entry comes while the first is still
  // pending and could start another one.
  game.Run(0.5);
  step.CarTriggerAction(Player(m));
  // Long enough for a second completion to show up as a count of 2, had one been started.
  game.Run(5.0);
  EXPECT_EQ(game.Data().missionNoToShow, 1) << "the mission counts once";
  EXPECT_EQ(game.Data().CurrentMissionNo, 1);
  const auto* trigger = step.gameObject.GetComponent<engine::Collider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_FALSE(trigger->Enabled()) << "done with, the step no longer tests the car resting in it";
}

TEST(FinishLine, TheEndFieldsStandingFiguresCheerAtTheCompletion) {
  MissionRig game(AtLevel(0));
  GameManager& m = game.Manager();
  engine::SceneObject& fieldObject =
      game.engine.CreateObject("endField", &m.progress.CurrentLevel->gameObject.transform);
  auto& field = fieldObject.AddComponent<EndPointObstacle>();
  field.isRagdoll = true;
  // The completion reaches the figures through the level's endScene, so it must be set before the
  // step is entered.
  m.progress.CurrentLevel->endScene = &field;
  std::vector<engine::Animator*> poses;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& root = game.engine.CreateObject("figure" + std::to_string(i), &fieldObject.transform);
    engine::SceneObject& body = game.engine.CreateObject("body", &root.transform);
    auto& pose = body.AddComponent<engine::Animator>();
    engine::AnimationClip victory;
    victory.name = "Victory";
    pose.AddClip(victory);
    auto& figure = body.AddComponent<RagdollAction>();
    figure._animator = &pose;
    figure._VictoryController = "Victory";
    // The field lists the figure's root, while the animator and the RagdollAction sit on its child
    // body, so the cheer has to be found below the listed object.
    field.obstacles.emplace_back(&root);
    poses.push_back(&pose);
  }
  // Destroyed without telling the field, so the completion has to cope with a listed figure that
  // no longer exists. Its animator goes with it, which is why poses[2] is not read below.
  game.engine.Destroy(*field.obstacles[2].Get());  // this one went with its debris
  field.RemoveObstacle(*MissionRig::Child(fieldObject, "figure1"));  // knocked over
  game.Run(0.1);

  m.PressPedal();
  Line(m).CarTriggerAction(Player(m));
  StepShown(m).CarTriggerAction(Player(m));
  game.Run(1.1);
  EXPECT_EQ(poses[0]->CurrentClip(), "Victory");
  EXPECT_TRUE(poses[0]->IsPlaying());
  EXPECT_NE(poses[1]->CurrentClip(), "Victory") << "a figure that was knocked over does not cheer";
}

class BonusRace : public ::testing::Test {
 protected:
  // Must stay declared above m: members are initialised in declaration order, and m is taken from
  // this rig.
  MissionRig game{AtLevel(MissionRig::kBonusLevel, 4)};
  GameManager& m = game.Manager();

  // The banner has to go before the pedal is pressed, because the controls are hidden behind it. A
  // failed ASSERT here keeps the test body from running, so the tests can use the rival without
  // checking it.
  void SetUp() override {
    ASSERT_TRUE(m.progress.CurrentLevel->isBonusMission);
    ASSERT_NE(m.cars.activeRivalCar, nullptr);
    m.HideBossFight();
    m.PressPedal();
  }
  // Looked up on each call, since a respawn puts a different object into activeRivalCar.
  CarPhysics& Rival() { return *m.cars.activeRivalCar->GetComponent<CarPhysics>(); }
};

TEST_F(BonusRace, RivalFirstLosesTheRaceAfterTheFinishSequenceWithoutAdvancing) {
  Line(m).CarTriggerAction(Rival());
  EXPECT_TRUE(m.progress.isFinishGame) << "from now on no car takes damage";
  EXPECT_FALSE(m.cars.activeRivalCar->GetComponent<AiCarPhysics>()->isStart);
  Line(m).CarTriggerAction(Player(m));
  // PlayerPos is 1 when the player crossed first and stays 0 when the rival did.
  EXPECT_EQ(m.progress.PlayerPos, 0);
  EXPECT_TRUE(Player(m).ApplyForce) << "the player still drives the finish sequence";
  StepShown(m).CarTriggerAction(Player(m));
  game.Run(1.1);
  EXPECT_FLOAT_EQ(game.Data().missionReward, m.hud.earningCalculate->Value());
  // The failure screen is bracketed: still hidden 2.4 s after the step was entered, up by 2.7 s.
  game.Run(1.3);
  EXPECT_FALSE(MissionRig::Shown(m.hud.GameFailScreen));
  game.Run(0.3);
  EXPECT_TRUE(MissionRig::Shown(m.hud.GameFailScreen));
  EXPECT_FALSE(game.Data().isGameComplete);
  // Goes on to 5.7 s, past the moment a win would have shown its screen, so a late win would be
  // caught here.
  game.Run(3.0);
  EXPECT_FALSE(MissionRig::Shown(m.hud.GameCompleteScreen));
  EXPECT_FALSE(MissionRig::Shown(m.scenery.endPointParticles));
  // Both values are still the ones the fixture seeded, so the same bonus level is played again.
  EXPECT_EQ(game.Data().missionNoToShow, 4);
  EXPECT_EQ(game.Data().CurrentMissionNo, MissionRig::kBonusLevel);
}

TEST_F(BonusRace, PlayerFirstWinsAndTheRivalsLaterCrossingOnlyStopsIt) {
  Line(m).CarTriggerAction(Player(m));
  EXPECT_EQ(m.progress.PlayerPos, 1);
  // The second car over the line must not change the order already settled, even though it goes
  // through the same trigger action.
  Line(m).CarTriggerAction(Rival());
  EXPECT_EQ(m.progress.PlayerPos, 1);
  auto* rival = m.cars.activeRivalCar->GetComponent<engine::VehicleController>();
  EXPECT_FLOAT_EQ(rival->throttleInput, 0.f);
  EXPECT_FLOAT_EQ(rival->handbrakeInput, 1.f);
  EXPECT_FALSE(m.cars.activeRivalCar->GetComponent<AiCarPhysics>()->isStart);
  game.Run(2.1);
  EXPECT_NEAR(m.cars.activeRivalCar->GetComponent<engine::Rigidbody>()->Drag(), 2.f, 1e-3f)
      << "the rival's drag ramps to 2";
  StepShown(m).CarTriggerAction(Player(m));
  // Covers the completion at about one second and the three second wait for the win screen.
  game.Run(4.2);
  EXPECT_TRUE(MissionRig::Shown(m.hud.GameCompleteScreen));
  EXPECT_EQ(game.Data().missionNoToShow, 5);
}

TEST_F(BonusRace, ARivalThrownWideOfTheLineIsStoppedAsAtTheLineAndThePlayerDrivesOn) {
  // Beyond the trigger's reach at the side, just past the line and still going.
  const engine::Vec3 line = Line(m).transform.Position();
  m.cars.activeRivalCar->transform.SetPosition(engine::Vec3(-25.f, line.y + 0.5f, line.z + 2.f));
  m.cars.activeRivalCar->GetComponent<engine::Rigidbody>()->SetVelocity(engine::Vec3(0.f, 0.f, 20.f));
  // At 20 units a second the rival covers about two more units in this time, starting beyond the
  // line, so it has to be caught by its position and not by touching the trigger.
  game.Run(0.1);
  EXPECT_TRUE(Rival().isFinish);
  EXPECT_FALSE(m.cars.activeRivalCar->GetComponent<AiCarPhysics>()->isStart);
  EXPECT_FLOAT_EQ(m.cars.activeRivalCar->GetComponent<engine::VehicleController>()->handbrakeInput, 1.f);
  EXPECT_TRUE(m.progress.isFinishGame);
  EXPECT_EQ(m.progress.PlayerPos, 0) << "the rival was first";
  // The rival is not taken for the player: no finish sequence, no step, the controls stay.
  EXPECT_FALSE(Player(m).isFinish);
  EXPECT_FALSE(Player(m).ApplyForce);
  EXPECT_EQ(ShownStep(m), -1);
  EXPECT_TRUE(MissionRig::Shown(m.hud.allBtnPanel));
}

TEST(FinishLine, CutGasRampsTheDragUntilTheCarHasStopped) {
  MissionRig game(AtLevel(0));
  GameManager& m = game.Manager();
  game.Run(0.5);
  m.PressPedal();
  // Two seconds on the pedal give the car speed, so the drag has something to slow down.
  game.Run(2.0);
  FinishAction& line = Line(m);
  // CutGasInput is called here without a crossing, so the test itself hands the line the body it
  // has to slow.
  line.carRb = m.cars.ActiveCar->GetComponent<engine::Rigidbody>();
  line.CutGasInput();
  EXPECT_FLOAT_EQ(m.cars.ActiveCar->GetComponent<engine::VehicleController>()->throttleInput, 0.f);
  const float before = line.carRb->Drag();
  game.Run(1.0);
  EXPECT_GT(line.carRb->Drag(), before + 0.5f);
  // The line's isFinish is true while the ramp runs and is cleared when it ends. The 60 seconds
  // are only an upper limit for the wait.
  EXPECT_TRUE(game.RunUntil([&] { return !line.isFinish; }, 60.0)) << "the ramp ends once the car stands";
  EXPECT_LT(line.carRb->Velocity().z, 0.1f);
}

}  // namespace
}  // namespace game
