// A light panel locked solid to the body it hangs under rides with it outside Bullet's world,
// its mass counted in the carrier's; loosening, a push or a broken joint gives it back to the
// solver with the carrier's motion, and panels that would not ride exactly stay simulated.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::PhysicsScene;

constexpr auto kLocked = ConfigurableJointMotion::Locked;
constexpr JointMotions kAllLocked{kLocked, kLocked, kLocked, kLocked, kLocked, kLocked};
constexpr float kCarMass = 100.f;
constexpr float kPanelMass = 0.5f;

// A 100 kg car floating free (no gravity, so its motion is plain arithmetic) with a 0.5 kg
// panel of no shape hanging 1 m to its right, held by a joint at the panel's front edge.
struct Car {
  explicit Car(PhysicsScene& s) : body(s.Box("car", {0.f, 2.f, 0.f}, kCarMass, false)) {
    body.SetAngularDrag(0.f);
    SceneObject& p = s.engine.CreateObject("panel", &body.transform);
    p.transform.SetLocalPosition({1.f, 0.2f, 0.f});
    panel = &p.AddComponent<Rigidbody>();
    panel->SetMass(kPanelMass);
    joint = &p.AddComponent<ConfigurableJoint>();
    joint->connectedBody = &body;
    joint->anchor = {0.f, 0.f, 0.4f};
    joint->SetMotions(kAllLocked);
  }
  Vec3 PanelLocal() const { return panel->transform.LocalPosition(); }
  Rigidbody& body;
  Rigidbody* panel = nullptr;
  ConfigurableJoint* joint = nullptr;
};

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(JointWeldTest, WeldedPanelRidesExactlyWithTheCarAndMovesWithItsMass) {
  PhysicsScene s;
  Car car(s);
  car.body.SetVelocity({3.f, 0.f, 5.f});
  car.body.SetAngularVelocity({0.f, 1.f, 0.f});
  s.Step();
  ASSERT_EQ(car.panel->WeldedTo(), &car.body);
  EXPECT_FALSE(car.panel->IsInWorld());
  EXPECT_TRUE(car.joint->IsActive());
  const Vec3 local = car.PanelLocal();
  s.Seconds(1.f);
  ExpectNear(car.PanelLocal(), local, 1e-6f);
  ExpectNear(car.panel->Velocity(), car.body.GetPointVelocity(car.panel->WorldCenterOfMass()), 1e-5f);
  ExpectNear(car.panel->AngularVelocity(), car.body.AngularVelocity(), 1e-6f);
  // One step of a steady push: the car gains F dt / (car + panel), as with the panel held on.
  const float before = car.body.Velocity().y;
  car.body.AddForce({0.f, 100.5f, 0.f});
  s.Step();
  EXPECT_NEAR(car.body.Velocity().y - before, 0.02f, 1e-5f);
}

TEST(JointWeldTest, LooseningTheJointPutsThePanelBackInTheWorldSwinging) {
  PhysicsScene s;
  Car car(s);
  car.body.SetVelocity({0.f, 0.f, 4.f});
  s.Step();
  ASSERT_EQ(car.panel->WeldedTo(), &car.body);
  car.panel->SetUseGravity(true);
  car.joint->angularYMotion = ConfigurableJointMotion::Free;
  car.joint->angularXMotion = ConfigurableJointMotion::Free;
  s.Step();
  EXPECT_EQ(car.panel->WeldedTo(), nullptr);
  EXPECT_TRUE(car.panel->IsInWorld());
  EXPECT_TRUE(car.joint->IsActive());
  EXPECT_NEAR(car.panel->Velocity().z, 4.f, 0.05f);
  // Free about its hinge, the panel swings down under its own weight.
  const float startY = car.panel->transform.Position().y;
  s.Seconds(0.5f);
  EXPECT_LT(car.panel->transform.Position().y, startY - 0.1f);
}

TEST(JointWeldTest, PushOnAWeldedPanelReachesTheCarThroughTheJoint) {
  PhysicsScene s;
  Car car(s);
  s.Step();
  ASSERT_EQ(car.panel->WeldedTo(), &car.body);
  car.panel->AddForce({0.f, 0.f, 1.f}, ForceMode::Impulse);
  EXPECT_EQ(car.panel->WeldedTo(), nullptr);
  s.Step();
  // The joint hands the panel's 1 N s on to the pair: the car gets nearly all of it.
  EXPECT_NEAR(car.body.Velocity().z, 1.f / (kCarMass + kPanelMass), 2e-3f);
  s.Step();
  EXPECT_EQ(car.panel->WeldedTo(), &car.body);
}

TEST(JointWeldTest, BrokenJointLetsThePanelFallAwayWithTheCarsSpeed) {
  PhysicsScene s;
  Car car(s);
  car.body.SetVelocity({0.f, 0.f, 10.f});
  car.panel->SetUseGravity(true);
  s.Step();
  ASSERT_EQ(car.panel->WeldedTo(), &car.body);
  car.joint->SetEnabled(false);
  car.panel->transform.SetParent(nullptr);
  EXPECT_TRUE(car.panel->IsInWorld());
  EXPECT_NEAR(car.panel->Velocity().z, 10.f, 1e-3f);
  const float startY = car.panel->transform.Position().y;
  s.Seconds(0.5f);
  EXPECT_LT(car.panel->transform.Position().y, startY - 0.5f);
  EXPECT_GT(car.panel->transform.Position().z, 4.5f);
  // The car no longer carries the panel's mass.
  const float before = car.body.Velocity().y;
  car.body.AddForce({0.f, 100.f, 0.f});
  s.Step();
  EXPECT_NEAR(car.body.Velocity().y - before, 0.02f, 1e-5f);
}

TEST(JointWeldTest, PanelsThatWouldNotRideExactlyStaySimulated) {
  struct Case {
    std::string name;
    std::function<void(PhysicsScene&, Car&)> change;
  };
  const Case cases[] = {
      {"with a shape of its own", [](PhysicsScene&, Car& c) { c.panel->gameObject.AddComponent<BoxCollider>(); }},
      {"heavier than a hundredth of the car", [](PhysicsScene&, Car& c) { c.panel->SetMass(1.5f); }},
      {"not under the car", [](PhysicsScene&, Car& c) { c.panel->transform.SetParent(nullptr); }},
      {"with a motion left limited",
       [](PhysicsScene&, Car& c) { c.joint->angularYMotion = ConfigurableJointMotion::Limited; }},
      {"held by a second joint",
       [](PhysicsScene&, Car& c) {
         auto& second = c.panel->gameObject.AddComponent<ConfigurableJoint>();
         second.connectedBody = &c.body;
         second.SetMotions(kAllLocked);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    Car car(s);
    c.change(s, car);
    s.Seconds(0.2f);
    EXPECT_EQ(car.panel->WeldedTo(), nullptr);
    EXPECT_TRUE(car.panel->IsInWorld());
  }
}

}  // namespace
}  // namespace engine
