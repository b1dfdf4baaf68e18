// A real car from the shipped content on the real vehicle layer: its crumple zones report
// D, its parts hang on joints to its body, and crashes wear them as a player would see.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/vehicles/CarTestRig.h"
#include "game/vehicles/DeAttachPart.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {
namespace {

using engine::Vec3;

// The player's first car on the floor, set rolling along +z at `speed` with the throttle
// held or not, towards a 300 kg crate that flies off when hit.
struct CrashRig : test::CarTestRig {
  CrashRig(float speed, bool throttle, float crateZ = 20.f) {
    {
      engine::Engine::BuildScope scope(engine);
      engine::SceneObject& crate = engine.CreateObject("crate");
      crate.transform.SetPosition(Vec3(0.f, 1.f, crateZ));
      crate.AddComponent<engine::Rigidbody>().SetMass(300.f);
      crate.AddComponent<engine::BoxCollider>().size = Vec3(3.f, 2.f, 1.f);
    }
    damage = car->GetComponent<VehicleDamage>();
    controller->AddImpactListener([this](const engine::VehicleImpact& i) { D += i.deformation; });
    Steps(5);
    for (DeAttachPart* part : damage->d_part) authored.push_back(part->transform.LocalPosition());
    body->SetVelocity(Vec3(0.f, 0.f, speed));
    controller->throttleInput = throttle ? 1.f : 0.f;
  }
  VehicleDamage* damage = nullptr;
  float D = 0.f;
  std::vector<Vec3> authored;
};

TEST(CarDamage, PartsHoldFastWhileTheCarDrivesAndABrokenOneIsLeftBehind) {
  CrashRig rig(15.f, true, /*crateZ=*/500.f);
  ASSERT_FALSE(rig.damage->d_part.empty());
  rig.Seconds(2.0);
  ASSERT_GT(rig.car->transform.Position().z, 25.f);
  for (std::size_t i = 0; i < rig.damage->d_part.size(); ++i) {
    DeAttachPart* part = rig.damage->d_part[i];
    SCOPED_TRACE(part->gameObject.Name());
    EXPECT_LT(glm::length(part->transform.LocalPosition() - rig.authored[i]), 0.05f);
    EXPECT_EQ(part->Joint->connectedBody.Get(), rig.body);
    EXPECT_FALSE(part->Obj_Collider->Enabled());
  }
  DeAttachPart* lost = rig.damage->d_part.back();  // the rear bumper
  lost->JointCollisionImpact(100.f);
  rig.Seconds(1.5);
  EXPECT_TRUE(lost->JointBroken);
  EXPECT_LT(lost->transform.Position().z, rig.car->transform.Position().z - 5.f);
  EXPECT_GT(rig.controller->speed, 10.f) << "the car drives on without it";
}

TEST(CarDamage, FastCrashUsesTheAllowanceWhileACrawlOnlyDentsAndWearsTheParts) {
  const struct {
    const char* name;
    float speed;
    bool throttle;
    float crateZ;
    bool costsAllowance;
  } cases[] = {{"crash at 20 m/s", 20.f, true, 20.f, true}, {"crawl at 3 m/s", 3.f, false, 5.f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CrashRig rig(c.speed, c.throttle, c.crateZ);
    rig.Seconds(3.0);
    ASSERT_GT(rig.D, 0.f) << "the car reached the crate";
    EXPECT_EQ(rig.damage->maxDamage < 100.f, c.costsAllowance);
    // Only the knocks above 10 m/s count, each at ten points per unit of D.
    EXPECT_GE(rig.damage->maxDamage, 100.f - 10.f * rig.D - 1e-3f);
    EXPECT_TRUE(rig.damage->isShatterGlass) << "any real knock cracks the windows";
    for (DeAttachPart* part : rig.damage->d_part) EXPECT_NEAR(part->MaxGrip, 100.f - 5.f * rig.D, 1e-3f);
  }
}

}  // namespace
}  // namespace game
