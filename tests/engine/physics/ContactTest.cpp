/*
 * Checks what a PhysicsScene reports to behaviours when bodies touch, and what its world answers
 * to queries. For the reports, tests put a ContactLog on the objects of interest, let the scene
 * step, then read the collisions and triggers it gathered. Ray casts and sphere checks are asked
 * without a step in between, so new colliders and changed layers have to count at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::ContactLog;
using testing::PhysicsScene;

TEST(ContactTest, CollisionEnterReachesBothSidesWithTheirClosingSpeed) {
  PhysicsScene s;
  Rigidbody& a = s.Box("a", {-2.f, 5.f, 0.f}, 1.f, false);
  Rigidbody& b = s.Box("b", {2.f, 5.f, 0.f}, 3.f, false);
  b.gameObject.SetTag("Player");
  b.gameObject.SetLayer(9);
  auto& logA = a.gameObject.AddComponent<ContactLog>();
  auto& logB = b.gameObject.AddComponent<ContactLog>();
  a.SetVelocity({3.f, 0.f, 0.f});
  b.SetVelocity({-2.f, 0.f, 0.f});
  s.Seconds(1.5f);
  // The boxes start with a 3 m gap and close it at 5 m/s, so they meet after about 0.6 s, well
  // within the run.
  ASSERT_EQ(logA.collisions.size(), 1u);
  ASSERT_EQ(logB.collisions.size(), 1u);
  EXPECT_EQ(logA.collisions[0].other, "b");
  EXPECT_EQ(logA.collisions[0].tag, "Player");
  EXPECT_EQ(logA.collisions[0].layer, 9);
  EXPECT_EQ(logB.collisions[0].tag, "Untagged");
  EXPECT_EQ(logB.collisions[0].other, "a");
  // 3 m/s against -2 m/s closes at 5 m/s. Both sides get that same speed although their masses
  // differ, so it must be the speed before the impact is solved.
  EXPECT_NEAR(logA.collisions[0].relativeSpeed, 5.f, 0.05f);
  EXPECT_NEAR(logB.collisions[0].relativeSpeed, 5.f, 0.05f);
  // Normals point from the other side towards the receiver.
  EXPECT_LT(logA.collisions[0].normal.x, -0.9f);
  EXPECT_GT(logB.collisions[0].normal.x, 0.9f);
  EXPECT_GE(logA.collisions[0].points, 1u);
}

TEST(ContactTest, HitOnStaticSceneryReportsTheFullImpactSpeed) {
  PhysicsScene s;
  SceneObject& wall = s.engine.CreateObject("wall");
  wall.transform.SetPosition({0.f, 0.f, 5.f});
  // The wall has a collider but no Rigidbody, and its own log still has to receive the hit.
  wall.AddComponent<BoxCollider>().size = {10.f, 10.f, 1.f};
  auto& wallLog = wall.AddComponent<ContactLog>();
  Rigidbody& box = s.Box("box", {0.f, 0.f, 0.f}, 2.f, false);
  auto& boxLog = box.gameObject.AddComponent<ContactLog>();
  box.SetVelocity({0.f, 0.f, 6.f});
  s.Seconds(1.f);
  ASSERT_EQ(boxLog.collisions.size(), 1u);
  ASSERT_EQ(wallLog.collisions.size(), 1u);
  EXPECT_NEAR(boxLog.collisions[0].relativeSpeed, 6.f, 0.05f);
  EXPECT_NEAR(wallLog.collisions[0].relativeSpeed, 6.f, 0.05f);
  EXPECT_EQ(wallLog.collisions[0].other, "box");
}

TEST(ContactTest, RestingContactIsReportedOnceAndAgainAfterParting) {
  PhysicsScene s;
  s.Ground();
  Rigidbody& box = s.Box("box", {0.f, 1.f, 0.f});
  auto& log = box.gameObject.AddComponent<ContactLog>();
  s.Seconds(3.f);
  ASSERT_EQ(log.collisions.size(), 1u);
  EXPECT_EQ(log.collisions[0].other, "ground");
  // Thrown upwards, the box loses touch with the ground and lands again within the run, which
  // makes a new contact and a second report.
  box.SetVelocity({0.f, 6.f, 0.f});
  s.Seconds(2.5f);
  EXPECT_EQ(log.collisions.size(), 2u);
}

TEST(ContactTest, SceneryReshapedUnderARestingBodyDoesNotReportAgain) {
  PhysicsScene s;
  SceneObject& slab = s.Ground("slab");
  Rigidbody& box = s.Box("box", {0.f, 1.f, 0.f});
  auto& log = box.gameObject.AddComponent<ContactLog>();
  s.Seconds(1.f);
  ASSERT_EQ(log.collisions.size(), 1u);
  for (int i = 0; i < 20; ++i) {
    // The slab's width grows from 1 to 1.19 times while its top stays where it was, so the box
    // keeps resting on it and the contact must count as the same one.
    slab.transform.SetLocalScale({1.f + 0.01f * static_cast<float>(i), 1.f, 1.f});
    s.Step();
  }
  EXPECT_EQ(log.collisions.size(), 1u);
  EXPECT_NEAR(box.transform.Position().y, 0.5f, 0.05f);
}

TEST(ContactTest, TriggerEnterOncePerEntryForKinematicAndFallingBodies) {
  PhysicsScene s;
  SceneObject& gate = s.engine.CreateObject("gate");
  gate.transform.SetPosition({0.f, 0.f, 10.f});
  auto& box = gate.AddComponent<BoxCollider>();
  box.size = {4.f, 4.f, 1.f};
  box.isTrigger = true;
  auto& gateLog = gate.AddComponent<ContactLog>();

  Rigidbody& mover = s.Box("mover", {0.f, 0.f, 0.f}, 1.f, false);
  mover.SetKinematic(true);
  auto& moverLog = mover.gameObject.AddComponent<ContactLog>();
  // Puts the mover straight at z, without sweeping the way there, and steps so that the overlap at
  // the new place is noticed.
  auto moveTo = [&](float z) {
    mover.transform.SetPosition({0.f, 0.f, z});
    s.Step(3);
  };
  moveTo(5.f);
  EXPECT_TRUE(gateLog.triggers.empty());
  moveTo(10.f);
  // The gate spans z 9.5 to 10.5 and the mover is 1 m long, so these small moves stay inside and
  // make no new entry.
  moveTo(10.2f);
  moveTo(9.8f);
  ASSERT_EQ(gateLog.triggers.size(), 1u);
  EXPECT_EQ(gateLog.triggers[0], "mover");
  ASSERT_EQ(moverLog.triggers.size(), 1u);
  EXPECT_EQ(moverLog.triggers[0], "gate");
  // Only leaving the gate completely makes the next overlap a second entry.
  moveTo(20.f);
  moveTo(10.f);
  EXPECT_EQ(gateLog.triggers.size(), 2u);
  // Triggers push nothing: no collision is ever reported for the pair.
  EXPECT_TRUE(gateLog.collisions.empty());

  // At x = 1.6 the falling box passes through the gate, which reaches to x = 2, but misses the
  // mover still standing in its middle.
  Rigidbody& faller = s.Box("faller", {1.6f, 8.f, 10.f});
  s.Seconds(2.f);
  EXPECT_EQ(gateLog.triggers.back(), "faller");
  EXPECT_LT(faller.transform.Position().y, -5.f);  // fell straight through
}

TEST(ContactTest, TriggerOnABodyReportsToTheBodysBehaviours) {
  PhysicsScene s;
  SceneObject& post = s.engine.CreateObject("post");
  post.transform.SetPosition({0.f, 0.f, 5.f});
  post.AddComponent<BoxCollider>();
  Rigidbody& car = s.Box("car", {0.f, 0.f, 0.f}, 1.f, false);
  auto& carLog = car.gameObject.AddComponent<ContactLog>();
  // The sensor is a child of the car without a Rigidbody of its own, so its trigger belongs to the
  // car's body and the report arrives at the car's log.
  SceneObject& sensor = s.engine.CreateObject("sensor", &car.transform);
  auto& sensorBox = sensor.AddComponent<BoxCollider>();
  sensorBox.isTrigger = true;
  // The sensor reaches 1.5 m ahead of the car's centre, the car's own box just 0.5 m.
  sensorBox.size = Vec3(3.f);
  s.Step();
  car.SetVelocity({0.f, 0.f, 2.f});
  s.Seconds(3.f);
  // The sensor reaches the post before the car's own box does.
  ASSERT_FALSE(carLog.triggers.empty());
  EXPECT_EQ(carLog.triggers.front(), "post");
}

TEST(ContactTest, IgnoredLayersPassThroughEachOtherAndLayerChangesTakeEffect) {
  PhysicsScene s;
  const int ragdoll = s.World().AddLayer("Ragdoll");
  ASSERT_GE(ragdoll, 8);
  EXPECT_EQ(s.World().NameToLayer("Ragdoll"), ragdoll);
  EXPECT_EQ(s.World().NameToLayer("Nope"), -1);
  s.World().IgnoreLayerCollision(ragdoll, 0);
  // The rule holds in both directions: it was set as (ragdoll, 0) and is asked for as (0,
  // ragdoll).
  EXPECT_TRUE(s.World().GetIgnoreLayerCollision(0, ragdoll));
  s.Ground();
  Rigidbody& standing = s.Box("standing", {0.f, 1.f, 0.f});
  Rigidbody& thrown = s.Box("thrown", {3.f, 1.f, 0.f});
  thrown.gameObject.SetLayer(ragdoll);
  s.Seconds(1.f);
  EXPECT_GT(standing.transform.Position().y, 0.4f);
  EXPECT_LT(thrown.transform.Position().y, -1.f);
  // Moved to the ignored layer while resting, the body drops through.
  standing.gameObject.SetLayer(ragdoll);
  // The box was already touching the ground when its layer changed, so the rule must be applied
  // again to a pair that exists, not just to new ones.
  s.Seconds(1.f);
  EXPECT_LT(standing.transform.Position().y, -1.f);
}

TEST(ContactTest, CallbackThatFreesAnObstacleDuringDispatchIsSafe) {
  PhysicsScene s;
  Rigidbody& crate = s.Box("crate", {0.f, 0.f, 3.f}, 1.f, false);
  crate.SetKinematic(true);
  auto& crateLog = crate.gameObject.AddComponent<ContactLog>();
  // Runs while the step's contacts are being handed out, and both changes the receiving body and
  // destroys the other one from there.
  crateLog.onCollision = [&](const Collision& c) {
    if (c.CompareTag("Player")) {
      // This has to come before the push, since a kinematic body does not respond to forces.
      crate.SetKinematic(false);
      crate.AddForce({0.f, 5.f, 0.f}, ForceMode::VelocityChange);
      s.engine.Destroy(c.gameObject->transform.Owner());
    }
  };
  Rigidbody& car = s.Box("car", {0.f, 0.f, 0.f}, 1.f, false);
  car.gameObject.SetTag("Player");
  car.SetVelocity({0.f, 0.f, 5.f});
  s.Seconds(1.f);
  EXPECT_EQ(crateLog.collisions.size(), 1u);
  // The hit comes after about 0.4 s, when the car has crossed the 2 m gap. Without gravity the
  // crate then rises at 5 m/s for the rest of the second, about 3 m.
  EXPECT_GT(crate.transform.Position().y, 1.f);
  EXPECT_EQ(s.engine.Find("car"), nullptr);
}

TEST(ContactTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
  PhysicsScene s;
  s.Ground();
  Rigidbody& box = s.Box("box", {0.f, 5.f, 0.f}, 1.f, false);
  RaycastHit hit;
  ASSERT_TRUE(s.World().Raycast({0.f, 10.f, 0.f}, {0.f, -1.f, 0.f}, 100.f, hit));
  EXPECT_EQ(hit.rigidbody, &box);
  // From y = 10 down to the box's top face at 5.5.
  EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
  box.gameObject.SetLayer(3);
  // The mask has a bit for each layer to hit; clearing bit 3 lets the ray pass the box and go on
  // to the ground.
  ASSERT_TRUE(s.World().Raycast({0.f, 10.f, 0.f}, {0.f, -1.f, 0.f}, 100.f, hit, ~(1u << 3)));
  // The ground has no Rigidbody, so the box left in this hit by the first cast must be replaced
  // with null.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.distance, 10.f, 0.01f);
  ASSERT_TRUE(s.World().Raycast({3.f, 10.f, 0.f}, {0.f, -1.f, 0.f}, 100.f, hit));
  EXPECT_EQ(hit.collider->gameObject.Name(), "ground");
  EXPECT_FALSE(s.World().Raycast({3.f, 10.f, 0.f}, {0.f, 1.f, 0.f}, 100.f, hit));
}

TEST(ContactTest, SphereCheckFindsSolidCollidersOnTheMaskedLayersAndSkipsTriggers) {
  PhysicsScene s;
  s.Ground();  // top at y = 0
  Rigidbody& box = s.Box("box", {0.f, 5.f, 0.f}, 1.f, false);
  SceneObject& zone = s.engine.CreateObject("zone");
  zone.transform.SetPosition({10.f, 5.f, 0.f});
  auto& trigger = zone.AddComponent<BoxCollider>();
  trigger.isTrigger = true;
  struct Case {
    Vec3 center;
    float radius;
    std::uint32_t mask;
    bool triggers;
    bool expected;
  };
  // The box's top face is at 5.5: a sphere of 0.2 at 5.65 reaches down to 5.45 and touches, one at
  // 5.8 stops at 5.6 and does not.
  const Case cases[] = {
      {{0.f, 5.f, 0.f}, 0.1f, ~0u, false, true},      // inside the box
      {{0.f, 5.65f, 0.f}, 0.2f, ~0u, false, true},    // reaching into its top face
      {{0.f, 5.8f, 0.f}, 0.2f, ~0u, false, false},    // just above it
      {{0.f, 0.1f, 3.f}, 0.3f, ~0u, false, true},     // dipping into the ground
      {{0.f, 5.f, 0.f}, 0.1f, ~(1u << 3), false, false},  // the box's layer masked out
      {{10.f, 5.f, 0.f}, 0.1f, ~0u, false, false},    // a trigger is not solid
      {{10.f, 5.f, 0.f}, 0.1f, ~0u, true, true},      // unless asked for
  };
  // Moved before the loop, so the box is on layer 3 in each case; the full mask ~0u still includes
  // it.
  box.gameObject.SetLayer(3);
  for (const Case& c : cases) {
    EXPECT_EQ(s.World().CheckSphere(c.center, c.radius, c.mask, c.triggers), c.expected)
        << c.center.x << " " << c.center.y << " " << c.center.z << " r " << c.radius;
  }
}

}  // namespace
}  // namespace engine
