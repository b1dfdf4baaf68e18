/*
 * Drives a four-wheeled car through the physics scene and checks its motion, wheel state, input
 * limits and hooks. The fixture puts the car on the ground and lets it settle, after which a test
 * sets inputs or registers callbacks, steps the scene and reads the controller back. Inputs are
 * set once and hold over the following steps. Callbacks write into locals of the test, which is
 * how the order and the values inside a tick become visible.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/vehicle/CarTestSupport.h"

namespace engine {
namespace {

using testing::MakeCar;
using testing::PhysicsScene;

// Sets inputs from a behaviour's physics tick, the way the game's input does.
class Driver : public Behaviour {
 public:
  // Must be set before the next physics tick, as FixedUpdate uses it unchecked.
  VehicleController* car = nullptr;
  float throttle = 0.f;
  // Writes the raw value again on every tick, so a clamp done once would not be enough.
  void FixedUpdate() override { car->throttleInput = throttle; }
};

class VehicleControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Ground();
    // The ground has to exist first, or the car would have nothing to settle on during the
    // following second.
    car = &MakeCar(s, {0.f, 1.f, 0.f});
    s.Seconds(1.f);  // settle on the suspension
  }
  PhysicsScene s;
  VehicleController* car = nullptr;
};

TEST_F(VehicleControllerTest, SettledCarStandsOnAllWheels) {
  EXPECT_EQ(car->GroundedWheelCount(), 4);
  for (const VehicleWheel& w : car->wheels) {
    EXPECT_TRUE(w.grounded);
    EXPECT_EQ(w.groundObject, s.engine.Find("ground"));
    // A loaded suspension is pressed in even at rest.
    EXPECT_GT(w.compression, 0.f);
  }
  EXPECT_NEAR(car->speed, 0.f, 0.05f);
}

TEST_F(VehicleControllerTest, FullThrottleAcceleratesForwardAndHandbrakeStops) {
  car->throttleInput = 1.f;
  s.Seconds(3.f);
  EXPECT_GT(car->speed, 8.f);
  const Vec3 p = car->transform.Position();
  EXPECT_GT(p.z, 10.f);
  EXPECT_NEAR(p.x, 0.f, 0.5f);
  EXPECT_GT(car->wheels[2].rpm, 100.f);  // a driven wheel spins forward

  // The throttle would otherwise stay at full and work against the handbrake.
  car->throttleInput = 0.f;
  car->handbrakeInput = 1.f;
  s.Seconds(4.f);
  EXPECT_NEAR(car->speed, 0.f, 0.2f);
}

TEST_F(VehicleControllerTest, ReverseThrottleDrivesBackwardsWithNegativeSpeed) {
  car->throttleInput = -1.f;
  s.Seconds(2.f);
  // Speed is signed along the car's heading, so reversing shows as a negative value and not just
  // as a changed position.
  EXPECT_LT(car->speed, -2.f);
  EXPECT_LT(car->transform.Position().z, -1.f);
}

TEST_F(VehicleControllerTest, SteeringRightTurnsTheCarRight) {
  car->throttleInput = 1.f;
  car->steerInput = 1.f;
  s.Seconds(1.5f);
  EXPECT_GT(car->transform.Position().x, 1.f);
  EXPECT_GT(car->transform.Forward().x, 0.4f);
  // MakeCar adds the front wheel and then the rear one for each side, so index 0 steers and index
  // 1 does not.
  EXPECT_NEAR(car->wheels[0].steerAngle, car->tuning.maxSteerAngle, 1e-3f);
  EXPECT_NEAR(car->wheels[1].steerAngle, 0.f, 1e-6f);
}

TEST_F(VehicleControllerTest, WheelsAreNotGroundedInTheAir) {
  car->transform.SetPosition({0.f, 6.f, 0.f});
  // Two ticks are too short to fall back to the road from this height.
  s.Step(2);
  EXPECT_EQ(car->GroundedWheelCount(), 0);
  s.Seconds(3.f);
  EXPECT_EQ(car->GroundedWheelCount(), 4);
}

TEST_F(VehicleControllerTest, InputsAreClampedBeforeTheFirstHook) {
  auto& driver = car->gameObject.AddComponent<Driver>();
  driver.car = car;
  driver.throttle = 7.f;
  car->brakeInput = -3.f;
  car->handbrakeInput = 2.f;
  car->steerInput = -9.f;
  // Each starting value differs from the expected one, so a hook that never runs fails the test.
  float seenThrottle = 0.f, seenBrake = 1.f, seenHandbrake = 0.f, seenSteer = 0.f;
  car->AddHook(VehicleHook::BeforeWheels, [&] {
    seenThrottle = car->throttleInput;
    seenBrake = car->brakeInput;
    seenHandbrake = car->handbrakeInput;
    seenSteer = car->steerInput;
  });
  // Within this one step the driver writes 7 in FixedUpdate, and the hook must already see 1:
  // clamping comes after the behaviours and before BeforeWheels.
  s.Step();
  EXPECT_EQ(seenThrottle, 1.f);
  EXPECT_EQ(seenBrake, 0.f);
  EXPECT_EQ(seenHandbrake, 1.f);
  EXPECT_EQ(seenSteer, -1.f);
}

// Writes down each callback it gets, with the engine's own physics tick among them.
class OrderProbe : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  void FixedUpdate() override { log->push_back("FixedUpdate"); }
  void Update() override { log->push_back("Update"); }
};

TEST_F(VehicleControllerTest, HooksRunInTheDocumentedOrderAroundTheWorldStep) {
  std::vector<std::string> log;
  auto& probe = s.engine.CreateObject("probe").AddComponent<OrderProbe>();
  probe.log = &log;
  s.Step();  // the probe starts
  log.clear();
  float speedAtBeforeWheels = -1.f;
  car->AddHook(VehicleHook::BeforeWheels, [&] { log.push_back("BeforeWheels"); });
  car->AddHook(VehicleHook::AfterImpacts, [&] { log.push_back("AfterImpacts"); });
  car->AddHook(VehicleHook::EndOfPhysicsTick, [&] { log.push_back("EndOfPhysicsTick"); });
  car->AddHook(VehicleHook::EndOfFrameUpdate, [&] { log.push_back("EndOfFrameUpdate"); });
  // The removed hook would replace the -1 with the resting car's speed, which is near 0.
  const int removed = car->AddHook(VehicleHook::BeforeWheels, [&] { speedAtBeforeWheels = car->speed; });
  car->RemoveHook(removed);
  car->AddImpactListener([&](const VehicleImpact&) { log.push_back("Impact"); });
  // Drop the car so that the step has an impact: its box lands on the ground.
  car->wheels.clear();
  car->RebuildWheels();
  s.Seconds(1.f);
  // Update entries would sit between the hooks and break the neighbour checks below.
  log.erase(std::remove(log.begin(), log.end(), "Update"), log.end());
  const auto impact = std::find(log.begin(), log.end(), "Impact");
  ASSERT_NE(impact, log.end());
  // Guards the two look-backs from the first impact, which would otherwise step before the start
  // of the log.
  ASSERT_GE(impact - log.begin(), 2);
  EXPECT_EQ(*(impact - 1), "BeforeWheels");
  EXPECT_EQ(*(impact - 2), "FixedUpdate");
  EXPECT_EQ(*(impact + 1), "AfterImpacts");
  EXPECT_EQ(*(impact + 2), "EndOfPhysicsTick");
  EXPECT_EQ(*(impact + 3), "EndOfFrameUpdate");
  EXPECT_EQ(speedAtBeforeWheels, -1.f);  // a removed hook never runs
}

TEST_F(VehicleControllerTest, FrozenCarKeepsItsHooksButIsLeftAlone) {
  int ticks = 0;
  car->AddHook(VehicleHook::EndOfPhysicsTick, [&] { ++ticks; });
  car->Body()->SetKinematic(true);
  car->throttleInput = 1.f;
  const Vec3 before = car->transform.Position();
  s.Seconds(1.f);
  // One second is 50 ticks of 0.02 s, and the hook runs in each of them although the body is
  // frozen.
  EXPECT_EQ(ticks, 50);
  EXPECT_NEAR(glm::length(car->transform.Position() - before), 0.f, 1e-4f);
  // The car still stands on the road, but a kinematic body gets no wheel contacts.
  EXPECT_EQ(car->GroundedWheelCount(), 0);
  // The throttle is still at full, so the car must pull away without any new input.
  car->Body()->SetKinematic(false);
  s.Seconds(2.f);
  EXPECT_GT(car->speed, 3.f);
}

TEST_F(VehicleControllerTest, HookThatFreezesOrSwitchesOffTheCarIsSafe) {
  // Frozen from its own hook, after the wheels were set up for the step, the car stays
  // put with a sound velocity.
  bool freeze = true;
  car->AddHook(VehicleHook::BeforeWheels, [&] {
    if (freeze) car->Body()->SetKinematic(true);
  });
  car->throttleInput = 1.f;
  s.Seconds(0.5f);
  const Vec3 v = car->Body()->Velocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  // Subtracting the car's own height leaves only sideways and forward drift to measure.
  EXPECT_NEAR(glm::length(car->transform.Position() - Vec3(0.f, car->transform.Position().y, 0.f)), 0.f, 1e-3f);
  // Cleared before the body is released, because the hook is still registered and would freeze it
  // again on the next tick.
  freeze = false;
  car->Body()->SetKinematic(false);
  // Switched off from its own hook, it simply stops driving.
  car->AddHook(VehicleHook::BeforeWheels, [&] { car->SetEnabled(false); });
  s.Seconds(0.5f);
  EXPECT_FALSE(car->IsActiveAndEnabled());
  EXPECT_EQ(car->GroundedWheelCount(), 0);
}

TEST_F(VehicleControllerTest, WheelVisualsFollowTheWheels) {
  SceneObject& model = s.engine.CreateObject("wheelModel", &car->transform);
  car->wheels[0].visual = &model.transform;
  car->throttleInput = 1.f;
  s.Seconds(1.f);
  const Vec3 hub = model.transform.Position();
  // The mounting point gives only x and z; the height depends on the suspension and is checked
  // against the radius.
  const Vec3 expectedXZ = car->transform.TransformPoint(car->wheels[0].position);
  EXPECT_NEAR(hub.x, expectedXZ.x, 0.05f);
  EXPECT_NEAR(hub.z, expectedXZ.z, 0.05f);
  EXPECT_NEAR(hub.y, car->wheels[0].radius, 0.05f);  // the hub sits a radius above the road
}

TEST_F(VehicleControllerTest, ResetVehicleRightsTheCarWithItsHeading) {
  // A quarter turn of heading with a roll of 170 degrees, so the car lies almost on its roof.
  car->transform.SetRotation(math::Euler({0.f, 90.f, 170.f}));
  s.Step();
  car->ResetVehicle();
  s.Step();
  EXPECT_NEAR(car->transform.Up().y, 1.f, 1e-3f);
  // Yaw 90 turns forward from +z to +x, so a reset that dropped the heading would give 0 here.
  EXPECT_NEAR(car->transform.Forward().x, 1.f, 1e-3f);
  // Leaves room for the little velocity gained in the step after the reset.
  EXPECT_NEAR(glm::length(car->Body()->Velocity()), 0.f, 0.3f);
}

}  // namespace
}  // namespace engine
