#include "game/vehicles/VehicleControllerGame.h"

#include <gtest/gtest.h>

#include "game/vehicles/CarTestRig.h"

namespace game {
namespace {

using test::CarTestRig;

// The recovery rules read only the car's attitude, speed, throttle and the step length,
// so they are driven here one physics tick at a time with everything else held still.
class Recovery : public ::testing::Test {
 protected:
  Recovery() : rig(false, {3.f, 5.f, 40.f}) {
    rig.engine.time.deltaTime = 0.02f;
    rig.body->SetUseGravity(false);
  }
  void Pose(const engine::Vec3& euler) {
    rig.car->transform.SetPositionAndRotation({3.f, 5.f, 40.f}, engine::math::Euler(euler));
  }
  // Runs the end-of-tick recovery for `seconds` and says whether the car was put upright.
  bool RightedWithin(double seconds) {
    for (double t = 0.0; t < seconds - 1e-6; t += 0.02) {
      rig.rules->ResetCar();
      if (glm::angle(rig.car->transform.Rotation()) < 1e-4f) return true;
    }
    return false;
  }
  CarTestRig rig;
};

TEST_F(Recovery, FlippedOrPitchedSlowCarsAreRightedAfterTheirTime) {
  const struct {
    engine::Vec3 euler;
    double notBefore;
    double by;
  } cases[] = {
      {{0.f, 0.f, 90.f}, 2.9, 3.1},   // on its side: more than 3 s
      {{45.f, 0.f, 0.f}, 1.9, 2.1},   // nose down 45°: more than 2 s
      {{45.f, 0.f, 90.f}, 0.9, 1.1},  // both at once feed one timer: about 1 s
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.z);
    Pose(c.euler);
    const engine::Vec3 read = rig.car->transform.EulerAngles();
    ASSERT_NEAR(read.x, c.euler.x, 1e-3f);
    ASSERT_NEAR(read.z, c.euler.z, 1e-3f);
    rig.controller->speed = 2.f;
    rig.rules->resetTime = 0.f;
    EXPECT_FALSE(RightedWithin(c.notBefore));
    EXPECT_TRUE(RightedWithin(c.by - c.notBefore));
    const engine::Vec3 p = rig.car->transform.Position();
    EXPECT_NEAR(p.x, 3.f, 1e-4f) << "righting keeps x and z";
    EXPECT_NEAR(p.y, 6.f, 1e-4f) << "and lifts the car by 1";
    EXPECT_NEAR(p.z, 40.f, 1e-4f);
    EXPECT_EQ(rig.rules->resetTime, 0.f);
  }
}

TEST_F(Recovery, FastKinematicOrFinishedCarsAreNeverRighted) {
  Pose({0.f, 0.f, 90.f});
  rig.controller->speed = 5.f;
  rig.rules->resetTime = 2.5f;
  rig.rules->resetTimeStuck = 2.5f;
  EXPECT_FALSE(RightedWithin(5.0));
  EXPECT_EQ(rig.rules->resetTime, 0.f);
  EXPECT_EQ(rig.rules->resetTimeStuck, 0.f);

  rig.controller->speed = 0.f;
  rig.body->SetKinematic(true);
  rig.controller->throttleInput = 1.f;
  EXPECT_FALSE(RightedWithin(5.0));
  EXPECT_EQ(rig.rules->resetTime, 0.f) << "a kinematic car's timers are cleared every tick";
  EXPECT_EQ(rig.rules->resetTimeStuck, 0.f);

  rig.body->SetKinematic(false);
  rig.rules->isFinish = true;
  EXPECT_FALSE(RightedWithin(5.0));
  EXPECT_EQ(rig.car->transform.Position(), engine::Vec3(3.f, 5.f, 40.f)) << "no un-sticking after the finish step";
}

TEST_F(Recovery, StuckCarUnderThrottleIsPutBackOnTheLine) {
  Pose({0.f, 90.f, 0.f});
  rig.controller->speed = 0.5f;
  rig.controller->throttleInput = 1.f;
  for (int i = 0; i < 145; ++i) rig.rules->ResetCar();
  EXPECT_EQ(rig.car->transform.Position(), engine::Vec3(3.f, 5.f, 40.f));
  for (int i = 0; i < 10; ++i) rig.rules->ResetCar();
  const engine::Vec3 p = rig.car->transform.Position();
  EXPECT_NEAR(p.x, 0.f, 1e-5f);
  EXPECT_NEAR(p.y, 6.f, 1e-4f);
  EXPECT_NEAR(p.z, 42.f, 1e-4f);
  EXPECT_NEAR(glm::angle(rig.car->transform.Rotation()), 0.f, 1e-4f) << "facing +z";

  // Letting go of the throttle forgets the time already spent stuck.
  rig.rules->ResetCar();
  EXPECT_GT(rig.rules->resetTimeStuck, 0.f);
  rig.controller->throttleInput = 0.f;
  rig.rules->ResetCar();
  EXPECT_EQ(rig.rules->resetTimeStuck, 0.f);
}

// Downforce and air fall act in the car's physics tick; with gravity off the body's
// vertical speed after one step shows which force acted.
TEST(AirFall, ForceDependsOnGroundContactAndAirTime) {
  const struct {
    int tires;
    float airTime;
    const char* expect;  // "none", "fall", "down"
  } cases[] = {{0, 0.3f, "none"}, {0, 0.31f, "fall"}, {0, 0.29f, "down"}, {2, 5.f, "down"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tires << " wheels, " << c.airTime << " s");
    CarTestRig rig(false, {0.f, 30.f, 0.f});
    rig.body->SetUseGravity(false);
    rig.Steps(1);
    rig.body->SetVelocity({0.f, 0.f, 10.f});
    rig.body->SetAngularVelocity(engine::Vec3(0.f));
    rig.rules->tiresOnGround = c.tires;
    rig.rules->airTime = c.airTime;
    rig.Steps(1);
    const float vy = rig.body->Velocity().y;
    const float fall = -9.81f * 3.f * 0.02f;
    const float down = -(rig.rules->downforce * 10.f * 0.02f / rig.body->Mass()) * 0.02f;
    const float expected = std::string(c.expect) == "fall" ? fall : std::string(c.expect) == "down" ? down : 0.f;
    EXPECT_NEAR(vy, expected, std::abs(expected) * 0.05f + 1e-5f) << c.expect;
  }
}

TEST(GroundCount, GroundedWheelsResetTheAirClockAndAirborneTimeAddsUp) {
  CarTestRig grounded;
  grounded.Seconds(1.0);
  EXPECT_EQ(grounded.rules->tiresOnGround, 4);
  EXPECT_EQ(grounded.rules->airTime, 0.f);

  CarTestRig flying(false, {0.f, 200.f, 0.f});
  flying.Seconds(0.5);
  EXPECT_EQ(flying.rules->tiresOnGround, 0);
  EXPECT_NEAR(flying.rules->airTime, 0.5f, 0.03f);
}

}  // namespace
}  // namespace game
