/*
 * Steps a PhysicsScene to check what the locked, limited and free motions of a ConfigurableJoint
 * do to the body it holds, and what happens when the joint or the connected body goes away. Most
 * tests build an Arm, change its joint's motions or limits, let time pass and read the box's
 * position back. The motions are plain fields that may change between steps, and the stepping that
 * follows acts on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::PhysicsScene;

constexpr JointMotions kAllLocked{ConfigurableJointMotion::Locked, ConfigurableJointMotion::Locked,
                                  ConfigurableJointMotion::Locked, ConfigurableJointMotion::Locked,
                                  ConfigurableJointMotion::Locked, ConfigurableJointMotion::Locked};

// A 1 kg box 1 m to the side of a world pivot at the origin, held by a joint there.
struct Arm {
  explicit Arm(PhysicsScene& s) : body(s.Box("arm", {1.f, 0.f, 0.f})) {
    joint = &body.gameObject.AddComponent<ConfigurableJoint>();
    // The anchor is in the box's own frame: 1 m back along x from its centre at (1, 0, 0) is the
    // world origin. No connected body is set, so the joint holds the box to the world.
    joint->anchor = {-1.f, 0.f, 0.f};
    joint->SetMotions(kAllLocked);
  }
  float DistanceToPivot() const { return glm::length(body.transform.Position()); }
  Rigidbody& body;
  ConfigurableJoint* joint = nullptr;
};

TEST(ConfigurableJointTest, LockedJointHoldsItsPartAgainstGravity) {
  PhysicsScene s;
  Arm arm(s);
  s.Seconds(2.f);
  EXPECT_TRUE(arm.joint->IsActive());
  EXPECT_NEAR(arm.body.transform.Position().y, 0.f, 0.02f);
  EXPECT_NEAR(arm.body.transform.Position().x, 1.f, 0.02f);
  // The auto anchor resolved to where the joint was made: the world origin.
  EXPECT_NEAR(glm::length(arm.joint->connectedAnchor), 0.f, 1e-4f);
}

TEST(ConfigurableJointTest, FreeingARotationAtRunTimeLetsThePartSwing) {
  PhysicsScene s;
  Arm arm(s);
  s.Seconds(0.5f);
  ASSERT_NEAR(arm.body.transform.Position().y, 0.f, 0.02f);
  arm.joint->angularZMotion = ConfigurableJointMotion::Free;
  s.Seconds(0.5f);
  EXPECT_LT(arm.body.transform.Position().y, -0.5f);
  EXPECT_NEAR(arm.DistanceToPivot(), 1.f, 0.03f);  // still pinned at the pivot
  // Locked again, it is pulled back to where the joint holds it.
  arm.joint->SetMotions(kAllLocked);
  s.Seconds(1.f);
  EXPECT_NEAR(arm.body.transform.Position().y, 0.f, 0.05f);
}

TEST(ConfigurableJointTest, LimitedRotationStopsAtItsLimit) {
  PhysicsScene s;
  Arm arm(s);
  arm.joint->angularZMotion = ConfigurableJointMotion::Limited;
  arm.joint->angularZLimit = 30.f;
  s.Seconds(2.f);
  const Vec3 p = arm.body.transform.Position();
  // The angle below the horizontal, positive as the box swings down: at the limit of 30 degrees it
  // stands near (0.87, -0.5).
  const float drop = glm::degrees(std::atan2(-p.y, p.x));
  EXPECT_NEAR(drop, 30.f, 3.f);
}

TEST(ConfigurableJointTest, LimitedRotationSwungAtItsLimitStopsThereAtAnySpeed) {
  for (float spin : {0.5f, 4.f, 20.f, 60.f}) {  // radians per second, towards the lower limit
    PhysicsScene s;
    Arm arm(s);
    arm.body.SetUseGravity(false);
    arm.joint->angularZMotion = ConfigurableJointMotion::Limited;
    arm.joint->angularZLimit = 30.f;
    s.Step();
    arm.body.SetAngularVelocity({0.f, 0.f, -spin});
    // At 1 m from the pivot the centre moves as fast as the spin, straight down at first. Spin
    // without this velocity would pull against the pin from the first step.
    arm.body.SetVelocity({0.f, -spin, 0.f});  // the box's centre swings about the pivot
    float deepest = 0.f;
    for (int step = 0; step < 100; ++step) {
      s.Step();
      const Vec3 p = arm.body.transform.Position();
      // The largest angle of the whole run is kept, because a box that overshoots may be back
      // inside the limit a step later.
      deepest = std::max(deepest, glm::degrees(std::atan2(-p.y, p.x)));
    }
    EXPECT_GT(deepest, spin < 1.f ? 25.f : 29.f) << spin << " rad/s";
    // The allowed overshoot grows with speed, from 0.1 degrees at 0.5 rad/s to 12 degrees at 60
    // rad/s.
    EXPECT_LT(deepest, 30.f + 0.2f * spin) << spin << " rad/s";
    EXPECT_NEAR(arm.DistanceToPivot(), 1.f, 0.03f) << spin << " rad/s";
  }
}

TEST(ConfigurableJointTest, FreeLinearMotionSlidesAndLimitedStops) {
  for (auto [motion, expectedDrop] : {std::pair{ConfigurableJointMotion::Free, -1.f},
                                      std::pair{ConfigurableJointMotion::Limited, 0.25f}}) {
    PhysicsScene s;
    Arm arm(s);
    arm.joint->yMotion = motion;
    // Set in both runs: a Free axis has to ignore the limit.
    arm.joint->linearLimit = 0.25f;
    s.Seconds(1.f);
    // A negative expected drop marks the run without a stop, where the box just has to fall far.
    if (expectedDrop < 0.f) {
      EXPECT_LT(arm.body.transform.Position().y, -2.f);
    } else {
      EXPECT_NEAR(arm.body.transform.Position().y, -expectedDrop, 0.03f);
    }
    EXPECT_NEAR(arm.body.transform.Position().x, 1.f, 0.03f);
  }
}

TEST(ConfigurableJointTest, RemovedJointLetsThePartFall) {
  PhysicsScene s;
  Arm arm(s);
  s.Seconds(0.5f);
  s.engine.Destroy(*arm.joint);
  s.Seconds(1.f);
  EXPECT_LT(arm.body.transform.Position().y, -2.f);
}

TEST(ConfigurableJointTest, PartFollowsTheConnectedBody) {
  PhysicsScene s;
  Rigidbody& car = s.Box("car", {0.f, 0.f, 0.f}, 1.f, false);
  car.SetKinematic(true);
  Rigidbody& door = s.Box("door", {0.f, 0.f, 2.f}, 1.f);
  auto& joint = door.gameObject.AddComponent<ConfigurableJoint>();
  joint.connectedBody = &car;
  joint.SetMotions(kAllLocked);
  s.Step();
  // The anchor was resolved in the car's frame during the step: the door hangs 2 m ahead of the
  // car.
  EXPECT_NEAR(joint.connectedAnchor.z, 2.f, 1e-4f);
  for (int i = 1; i <= 50; ++i) {
    car.transform.SetPosition({0.f, 0.f, 0.05f * i});
    s.Step();
  }
  // Fifty moves of 5 cm take the car 2.5 m. The door is pulled along by the solver, so it may
  // trail by up to 10 cm.
  EXPECT_NEAR(door.transform.Position().z, 2.f + 2.5f, 0.1f);
  EXPECT_NEAR(door.transform.Position().y, 0.f, 0.05f);
  // The car's body going away frees the part instead of leaving a dangling joint.
  car.SetEnabled(false);
  s.Seconds(1.f);
  EXPECT_FALSE(joint.IsActive());
  EXPECT_LT(door.transform.Position().y, -1.f);
}

}  // namespace
}  // namespace engine
