#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::PhysicsScene;

constexpr float kStep = 0.02f;

struct ForceCase {
  ForceMode mode;
  float mass;
  float expectedDv;  // for a push of 8 along +z, after one step
};

class ForceModeTest : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModeTest, VelocityChangeFollowsTheModesDefinition) {
  const ForceCase c = GetParam();
  PhysicsScene s;
  Rigidbody& rb = s.Floating("body", c.mass);
  s.Step();  // built and resting
  rb.AddForce({0.f, 0.f, 8.f}, c.mode);
  s.Step();
  EXPECT_NEAR(rb.Velocity().z, c.expectedDv, 1e-4f);
  EXPECT_NEAR(rb.Velocity().x, 0.f, 1e-6f);
  // Continuous modes act for one step only; the instant ones do not fade either.
  s.Step();
  EXPECT_NEAR(rb.Velocity().z, c.expectedDv, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(TwoMasses, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 1.f, 8.f * kStep},
                                           ForceCase{ForceMode::Force, 4.f, 2.f * kStep},
                                           ForceCase{ForceMode::Acceleration, 1.f, 8.f * kStep},
                                           ForceCase{ForceMode::Acceleration, 4.f, 8.f * kStep},
                                           ForceCase{ForceMode::Impulse, 1.f, 8.f},
                                           ForceCase{ForceMode::Impulse, 4.f, 2.f},
                                           ForceCase{ForceMode::VelocityChange, 1.f, 8.f},
                                           ForceCase{ForceMode::VelocityChange, 4.f, 8.f}));

// A unit box turns about y with inertia m / 6; a torque of 0.6 about y, one step.
class TorqueModeTest : public ::testing::TestWithParam<ForceCase> {};

TEST_P(TorqueModeTest, SpinChangeFollowsTheModesDefinition) {
  const ForceCase c = GetParam();
  PhysicsScene s;
  Rigidbody& rb = s.Box("box", {0.f, 5.f, 0.f}, c.mass, false);
  rb.SetAngularDrag(0.f);
  s.Step();
  rb.AddTorque({0.f, 0.6f, 0.f}, c.mode);
  s.Step();
  EXPECT_NEAR(rb.AngularVelocity().y, c.expectedDv, c.expectedDv * 1e-3f);
  EXPECT_NEAR(rb.AngularVelocity().x, 0.f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(TwoMasses, TorqueModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 1.f, 0.6f * 6.f * kStep},
                                           ForceCase{ForceMode::Force, 4.f, 0.6f * 6.f / 4.f * kStep},
                                           ForceCase{ForceMode::Acceleration, 1.f, 0.6f * kStep},
                                           ForceCase{ForceMode::Acceleration, 4.f, 0.6f * kStep},
                                           ForceCase{ForceMode::Impulse, 1.f, 0.6f * 6.f},
                                           ForceCase{ForceMode::Impulse, 4.f, 0.6f * 6.f / 4.f},
                                           ForceCase{ForceMode::VelocityChange, 1.f, 0.6f},
                                           ForceCase{ForceMode::VelocityChange, 4.f, 0.6f}));

TEST(RigidbodyTest, ForcesAddedBeforeTheBodyIsBuiltStillApply) {
  PhysicsScene s;
  Rigidbody& rb = s.Floating("body", 2.f);
  rb.AddForce({0.f, 0.f, 3.f}, ForceMode::VelocityChange);
  rb.AddForce({0.f, 0.f, 2.f}, ForceMode::Impulse);
  s.Step();
  EXPECT_NEAR(rb.Velocity().z, 4.f, 1e-4f);
}

TEST(RigidbodyTest, DragScalesVelocityByTheDocumentedRuleEachStep) {
  for (float drag : {0.5f, 3.f, 10.f}) {
    PhysicsScene s;
    Rigidbody& rb = s.Floating("body", 5.f);
    rb.SetDrag(drag);
    rb.SetVelocity({0.f, 0.f, 10.f});
    s.Step(10);
    const float expected = 10.f * std::pow(std::max(0.f, 1.f - drag * kStep), 10.f);
    EXPECT_NEAR(rb.Velocity().z, expected, expected * 1e-3f + 1e-5f) << "drag " << drag;
  }
  // Drag of a whole step's worth or more stops the body in one step.
  PhysicsScene s;
  Rigidbody& rb = s.Floating("body", 1.f);
  rb.SetDrag(1.f / kStep);
  rb.SetVelocity({0.f, 0.f, 10.f});
  s.Step();
  EXPECT_NEAR(rb.Velocity().z, 0.f, 1e-5f);
}

TEST(RigidbodyTest, GravityPullsOnlyBodiesThatUseIt) {
  PhysicsScene s;
  Rigidbody& falling = s.Box("falling", {0.f, 10.f, 0.f});
  Rigidbody& floating = s.Box("floating", {5.f, 10.f, 0.f}, 1.f, false);
  s.Step(10);
  EXPECT_NEAR(falling.Velocity().y, -9.81f * 10 * kStep, 1e-3f);
  EXPECT_NEAR(floating.Velocity().y, 0.f, 1e-6f);
  floating.SetUseGravity(true);
  s.Step();
  EXPECT_NEAR(floating.Velocity().y, -9.81f * kStep, 1e-3f);
}

TEST(RigidbodyTest, KinematicBodyIsNotPushedByContactsOrForces) {
  PhysicsScene s;
  Rigidbody& wall = s.Box("wall", {0.f, 0.f, 0.f}, 1.f, false);
  wall.SetKinematic(true);
  Rigidbody& ball = s.Box("ball", {0.f, 0.f, -3.f}, 50.f, false);
  ball.SetVelocity({0.f, 0.f, 10.f});
  wall.AddForce({0.f, 0.f, 100.f}, ForceMode::VelocityChange);
  s.Seconds(1.f);
  EXPECT_NEAR(glm::length(wall.transform.Position()), 0.f, 1e-5f);
  EXPECT_LT(ball.transform.Position().z, -0.9f);  // stopped or bounced, never passed
  // Freed, the same body is pushed.
  wall.SetKinematic(false);
  ball.transform.SetPosition({0.f, 0.f, -3.f});
  ball.SetVelocity({0.f, 0.f, 10.f});
  s.Seconds(1.f);
  EXPECT_GT(wall.transform.Position().z, 0.5f);
}

TEST(RigidbodyTest, ExplosionPushesAwayFromItsCentreAndNotBeyondItsRadius) {
  PhysicsScene s;
  Rigidbody& near = s.Floating("near", 1.f);
  near.transform.SetPosition({1.f, 0.f, 0.f});
  Rigidbody& far = s.Floating("far", 1.f);
  far.transform.SetPosition({0.f, 0.f, -3.f});
  Rigidbody& outside = s.Floating("outside", 1.f);
  outside.transform.SetPosition({0.f, 6.f, 0.f});
  s.Step();
  for (Rigidbody* rb : {&near, &far, &outside}) rb->AddExplosionForce(10.f, Vec3(0.f), 5.f, 0.f, ForceMode::Impulse);
  EXPECT_NEAR(near.Velocity().x, 10.f * (1.f - 1.f / 5.f), 1e-4f);
  EXPECT_NEAR(far.Velocity().z, -10.f * (1.f - 3.f / 5.f), 1e-4f);
  EXPECT_NEAR(glm::length(outside.Velocity()), 0.f, 1e-6f);
}

TEST(RigidbodyTest, ExplosionUpwardsModifierLiftsALevelBody) {
  PhysicsScene s;
  Rigidbody& rb = s.Floating("piece", 1.f);
  rb.transform.SetPosition({2.f, 0.f, 0.f});
  s.Step();
  rb.AddExplosionForce(10.f, Vec3(0.f), 4.f, 1.f, ForceMode::Impulse);
  EXPECT_GT(rb.Velocity().y, 0.5f);
  EXPECT_GT(rb.Velocity().x, 0.5f);
  // Strength is set by the true distance; the modifier only tilts it.
  EXPECT_NEAR(glm::length(rb.Velocity()), 10.f * 0.5f, 1e-3f);
}

TEST(RigidbodyTest, PointVelocityAddsTheSpinAroundTheCentreOfMass) {
  PhysicsScene s;
  Rigidbody& rb = s.Floating("spinner", 1.f);
  rb.transform.SetPosition({0.f, 5.f, 0.f});
  rb.SetCenterOfMass({1.f, 0.f, 0.f});
  s.Step();
  rb.SetVelocity({0.f, 0.f, 2.f});
  rb.SetAngularVelocity({0.f, 1.f, 0.f});
  EXPECT_NEAR(glm::length(rb.WorldCenterOfMass() - Vec3(1.f, 5.f, 0.f)), 0.f, 1e-5f);
  const Vec3 v = rb.GetPointVelocity({2.f, 5.f, 0.f});  // 1 m from the centre of mass along x
  EXPECT_NEAR(v.x, 0.f, 1e-5f);
  EXPECT_NEAR(v.z, 2.f - 1.f, 1e-5f);
}

TEST(RigidbodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  PhysicsScene s;
  Rigidbody& rb = s.Floating("body", 1.f);
  rb.SetVelocity({0.f, 0.f, 1.f});
  s.Step();
  rb.transform.SetPosition({10.f, 0.f, 0.f});
  s.Step();
  EXPECT_NEAR(rb.transform.Position().x, 10.f, 1e-5f);
  EXPECT_NEAR(rb.Velocity().z, 1.f, 1e-5f);
}

TEST(RigidbodyTest, BodyRestsOnGroundWithColliderOnAChild) {
  PhysicsScene s;
  s.Ground();
  SceneObject& car = s.engine.CreateObject("car");
  car.transform.SetPosition({0.f, 3.f, 0.f});
  car.AddComponent<Rigidbody>();
  SceneObject& shell = s.engine.CreateObject("shell", &car.transform);
  shell.transform.SetLocalPosition({0.f, -1.f, 0.f});
  shell.AddComponent<BoxCollider>();
  s.Seconds(3.f);
  // The child's box stands on the ground, so the body's origin is 1.5 m up.
  EXPECT_NEAR(car.transform.Position().y, 1.5f, 0.05f);
  EXPECT_NEAR(shell.transform.Position().y, 0.5f, 0.05f);
  ASSERT_EQ(car.GetComponent<Rigidbody>()->Colliders().size(), 1u);
}

TEST(RigidbodyTest, DisabledColliderLetsTheBodyFallThrough) {
  PhysicsScene s;
  s.Ground();
  Rigidbody& box = s.Box("box", {0.f, 1.f, 0.f});
  s.Seconds(1.f);
  ASSERT_GT(box.transform.Position().y, 0.4f);
  box.gameObject.GetComponent<BoxCollider>()->SetEnabled(false);
  s.Seconds(1.f);
  EXPECT_LT(box.transform.Position().y, -1.f);
}

TEST(RigidbodyTest, BodiesAndCollidersComeAndGoWithTheirObjects) {
  PhysicsScene s;
  s.Ground();
  SceneObject& shelf = s.engine.CreateObject("shelf");  // static scenery
  shelf.transform.SetPosition({0.f, 2.f, 0.f});
  shelf.AddComponent<BoxCollider>();
  Rigidbody& box = s.Box("box", {0.f, 3.f, 0.f});
  s.Seconds(4.f);
  ASSERT_NEAR(box.transform.Position().y, 3.f, 0.05f);
  ASSERT_TRUE(box.IsSleeping());
  // Hidden, the shelf leaves the world and the box that slept on it wakes and falls.
  shelf.SetActive(false);
  s.Seconds(0.3f);
  EXPECT_LT(box.transform.Position().y, 2.8f);
  // Shown again, the shelf is back where it was.
  box.transform.SetPosition({0.f, 3.f, 0.f});
  box.SetVelocity(Vec3(0.f));
  shelf.SetActive(true);
  s.Seconds(4.f);
  EXPECT_NEAR(box.transform.Position().y, 3.f, 0.05f);
  // A body leaves with its object too: a box stacked on this one falls when it goes.
  Rigidbody& top = s.Box("top", {0.f, 4.f, 0.f});
  s.Seconds(4.f);
  ASSERT_NEAR(top.transform.Position().y, 4.f, 0.05f);
  ASSERT_TRUE(top.IsSleeping());
  s.engine.Destroy(box.gameObject);
  s.Seconds(0.5f);
  EXPECT_LT(top.transform.Position().y, 3.5f);
}

TEST(RigidbodyTest, BodyOnAMovingBodyIsNotDraggedTwice) {
  // A loose part hangs off a car: its own body, a child of the car's object.
  PhysicsScene s;
  Rigidbody& car = s.Floating("car", 100.f);
  car.gameObject.AddComponent<BoxCollider>();
  SceneObject& partObject = s.engine.CreateObject("part", &car.transform);
  partObject.transform.SetLocalPosition({0.f, 3.f, 0.f});
  auto& part = partObject.AddComponent<Rigidbody>();
  part.SetUseGravity(false);
  partObject.AddComponent<SphereCollider>().radius = 0.3f;
  s.Step();
  car.SetVelocity({0.f, 0.f, 5.f});
  s.Seconds(1.f);
  // The car moved 5 m; the part, moved by nothing, stays where the world put it.
  EXPECT_NEAR(car.transform.Position().z, 5.f, 0.05f);
  EXPECT_NEAR(partObject.transform.Position().z, 0.f, 1e-3f);
  EXPECT_NEAR(partObject.transform.Position().y, 3.f, 1e-3f);
  ASSERT_EQ(car.Colliders().size(), 1u);  // the part's collider is the part's own
}

}  // namespace
}  // namespace engine
