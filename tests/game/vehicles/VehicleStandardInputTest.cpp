/*
 * Drives the pedal component against a real car and checks the kick, the throttle, the brakes, the
 * lights and the drag. Press and release set the controls at once, while the kick and the delayed
 * stop drag need physics steps to show. Release only marks a stop as pending; rolling far enough
 * completes it.
 */
#include "game/vehicles/VehicleStandardInput.h"

#include <gtest/gtest.h>

#include "game/mission/GameManager.h"
#include "game/vehicles/CarTestRig.h"

namespace game {
namespace {

using test::CarTestRig;

// A pedal wired to a real car and a bare mission controller that only counts starts.
class Pedal : public ::testing::Test {
 protected:
  // The test framework builds the fixture without arguments, so both parameters need defaults.
  // They put the car 50 up with no floor, where tyres cannot disturb its speed.
  explicit Pedal(bool floor = false, engine::Vec3 at = {0.f, 50.f, 0.f}) : rig(floor, at) {
    engine::Engine::BuildScope scope(rig.engine);
    manager = &rig.engine.CreateObject("GameManager").AddComponent<GameManager>();
    input = &rig.engine.CreateObject("VehicleInput").AddComponent<VehicleStandardInput>();
    input->manager = manager;
    input->target = rig.controller;
  }
  CarTestRig rig;
  GameManager* manager = nullptr;
  VehicleStandardInput* input = nullptr;
};

TEST_F(Pedal, EveryPressKicksAlongWorldZWhateverTheHeading) {
  rig.body->SetUseGravity(false);
  rig.car->transform.SetRotation(engine::math::Euler({0.f, 90.f, 0.f}));  // facing +x
  rig.Steps(1);
  // The press only queues the kick; the next step turns it into about 10 m/s. A second press adds
  // to the first, giving 20.
  input->OnRaceDown();
  rig.Steps(1);
  EXPECT_NEAR(rig.body->Velocity().z, 10.f, 0.05f);
  input->OnRaceDown();
  rig.Steps(1);
  EXPECT_NEAR(rig.body->Velocity().z, 20.f, 0.1f);
  EXPECT_NEAR(rig.body->Velocity().x, 0.f, 0.1f) << "no kick along the car's own nose";
}

TEST_F(Pedal, PressDrivesReleaseBrakesAndLightsFollow) {
  const auto& lights = *rig.rules->brakeMat;
  // Drag starts at 3 so that the zero read after the press shows the press removed it.
  rig.body->SetDrag(3.f);
  input->OnRaceDown();
  EXPECT_EQ(rig.controller->throttleInput, 1.f);
  EXPECT_EQ(rig.controller->handbrakeInput, 0.f);
  EXPECT_EQ(rig.body->Drag(), 0.f);
  EXPECT_FALSE(lights.IsKeywordEnabled("_EMISSION"));
  EXPECT_TRUE(manager->progress.isGameStart);
  input->OnRaceUp();
  EXPECT_EQ(rig.controller->throttleInput, 0.f);
  EXPECT_EQ(rig.controller->handbrakeInput, 1.f);
  EXPECT_TRUE(lights.IsKeywordEnabled("_EMISSION"));
  EXPECT_TRUE(input->isStop);
}

TEST_F(Pedal, StopDragComesOnAfterAQuarterMetreRolled) {
  rig.body->SetUseGravity(false);
  rig.Steps(1);
  rig.body->SetVelocity({0.f, 0.f, 5.f});
  input->OnRaceUp();
  rig.Steps(2);  // 5 m/s x 0.04 s = 0.2 m
  EXPECT_TRUE(input->isStop);
  EXPECT_EQ(rig.body->Drag(), 0.f);
  rig.Steps(1);  // 0.3 m
  EXPECT_FALSE(input->isStop);
  EXPECT_EQ(input->timeToStop, 0.f);
  EXPECT_EQ(rig.body->Drag(), 3.f);
}

TEST_F(Pedal, ReleasingAStandingCarKeepsTheStopPending) {
  rig.body->SetUseGravity(false);
  rig.rules->SetEnabled(false);  // no air fall: the car hangs still
  rig.body->SetDrag(0.5f);
  rig.Steps(1);
  input->OnRaceUp();
  rig.Seconds(2.0);
  EXPECT_TRUE(input->isStop);
  // Despite its name, timeToStop grows with distance rolled and not with seconds: two seconds at a
  // standstill leave it short of 0.25.
  EXPECT_LT(input->timeToStop, 0.25f);
  EXPECT_EQ(rig.body->Drag(), 0.5f) << "the drag stays as it was";
}

TEST_F(Pedal, BrakeFollowsTheMovementAxis) {
  const struct {
    float y;
    float speed;
    bool continuous;
    ThrottleAndBrakeInput mode;
    float brake;
  } cases[] = {
      {-1.f, 3.f, true, ThrottleAndBrakeInput::SingleAxis, 1.f},    // reverse while rolling forward
      {-1.f, 0.f, true, ThrottleAndBrakeInput::SingleAxis, 0.f},    // standing: no brake
      {1.f, -3.f, true, ThrottleAndBrakeInput::SingleAxis, 1.f},    // forward while rolling back
      {1.f, 3.f, true, ThrottleAndBrakeInput::SeparateAxes, 1.f},   // separate axes read y as reverse
      {0.5f, 3.f, false, ThrottleAndBrakeInput::SeparateAxes, 0.5f},
      {0.f, 3.f, true, ThrottleAndBrakeInput::SingleAxis, 0.f},     // the scene's zero axis never brakes
  };
  // FixedUpdate is called by hand, without a physics step, so the brake is worked out from the
  // speed written for the row. On a single axis, the brake comes on when y and speed have opposite
  // signs.
  rig.body->SetUseGravity(false);
  for (const auto& c : cases) {
    input->MovementInput = {0.f, c.y};
    input->continuousForwardAndReverse = c.continuous;
    input->throttleAndBrakeInput = c.mode;
    rig.controller->speed = c.speed;
    input->FixedUpdate();
    EXPECT_FLOAT_EQ(rig.controller->brakeInput, c.brake) << c.y << " at " << c.speed;
  }
}

TEST_F(Pedal, WithoutATargetTicksDoNothing) {
  input->target = nullptr;
  // The flag is raised by hand so that there is a pending stop to work on; it must survive the
  // steps because the missing target ends the tick before the stop is handled.
  input->isStop = true;
  rig.Steps(3);
  EXPECT_TRUE(input->isStop);
  EXPECT_EQ(input->timeToStop, 0.f);
}

}  // namespace
}  // namespace game
