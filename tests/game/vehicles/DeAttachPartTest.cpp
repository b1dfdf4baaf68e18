/*
 * Follows a detachable car part through its three states: attached, loose and broken off. Most
 * tests build a door on a still car body, tick once so the part starts and locks its joint, then
 * pass impacts straight to JointCollisionImpact instead of staging collisions. Grip is the state
 * that ties it together: impacts lower it, and its value decides when the joint swings again, when
 * smoke shows and when the part leaves the car. The last test sets grip and speed by hand to look
 * at the spin of a loose part.
 */
#include "game/vehicles/DeAttachPart.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

using engine::ConfigurableJointMotion;
using engine::JointMotions;
using engine::Vec3;

constexpr ConfigurableJointMotion kLocked = ConfigurableJointMotion::Locked;
constexpr ConfigurableJointMotion kLimited = ConfigurableJointMotion::Limited;
// The entries run through the three linear axes and then the three angular ones, so the fifth, the
// one that differs in the door's swing, is the turn about y.
constexpr JointMotions kAllLocked{kLocked, kLocked, kLocked, kLocked, kLocked, kLocked};
// A door: held in place, swinging about its hinge once it is loose.
constexpr JointMotions kDoorSwing{kLocked, kLocked, kLocked, kLocked, kLimited, kLocked};

// A door on a car body that is held still in the air, with its window and its smoke.
struct DoorRig {
  explicit DoorRig(int detachStrength = 0) {
    engine::Engine::BuildScope scope(engine);
    engine::SceneObject& car = engine.CreateObject("car");
    carBody = &car.AddComponent<engine::Rigidbody>();
    // Nothing supports the car in this scene; a kinematic body stays put, so any movement of the
    // door is its own.
    carBody->SetKinematic(true);
    car.AddComponent<engine::BoxCollider>().size = Vec3(1.8f, 1.f, 4.f);

    door = &engine.CreateObject("door", &car.transform);
    door->transform.SetLocalPosition(Vec3(-0.95f, 0.f, 0.f));
    auto& body = door->AddComponent<engine::Rigidbody>();
    body.SetMass(15.f);
    door->AddComponent<engine::BoxCollider>().size = Vec3(0.05f, 0.5f, 1.2f);
    joint = &door->AddComponent<engine::ConfigurableJoint>();
    joint->connectedBody = carBody;
    // Half of the door's 1.2 length along z, which puts the hinge at its edge and not in its
    // middle.
    joint->anchor = Vec3(0.f, 0.f, 0.6f);
    joint->SetMotions(kDoorSwing);
    joint->angularYLimit = 60.f;

    pane = &engine.CreateObject("glassMesh", &door->transform).AddComponent<engine::MeshRenderer>();
    pane->sharedMaterials = {whole};
    smoke = &engine.CreateObject("smokeParticle", &door->transform);
    // Hidden at first, so that a test can tell when the part switches it on.
    smoke->SetActive(false);

    part = &door->AddComponent<DeAttachPart>();
    part->glassMesh = pane;
    part->isHavingGlass = true;
    part->BrokenGlassMat = cracked;
    part->smokeParticle = smoke;
    part->partDeattachStrength = detachStrength;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Tick(engine.time.fixedDeltaTime);
  }
  bool ColliderOn() const { return door->GetComponent<engine::BoxCollider>()->Enabled(); }

  engine::Engine engine;
  engine::MaterialPtr whole = engine::Material::Create("glass");
  engine::MaterialPtr cracked = engine::Material::Create("cracked glass");
  engine::Rigidbody* carBody = nullptr;
  engine::SceneObject* door = nullptr;
  engine::ConfigurableJoint* joint = nullptr;
  engine::MeshRenderer* pane = nullptr;
  engine::SceneObject* smoke = nullptr;
  DeAttachPart* part = nullptr;
};

TEST(DeAttachPart, StartTakesItsOwnPiecesSwitchesTheColliderOffAndLocksAfterTheFirstStep) {
  DoorRig rig;
  // This step must come before any impact or check: it lets the part start, store the authored
  // motions and lock the joint.
  rig.Step();
  EXPECT_EQ(rig.part->Joint, rig.joint);
  EXPECT_EQ(rig.part->Rigid, rig.door->GetComponent<engine::Rigidbody>());
  EXPECT_FALSE(rig.ColliderOn());
  // The authored swing is kept for later; the joint itself is now locked solid.
  EXPECT_EQ(rig.part->jointMotionAngularY, kLimited);
  EXPECT_EQ(rig.part->jointMotionAngularX, kLocked);
  EXPECT_EQ(rig.joint->Motions(), kAllLocked);
  rig.Step(50);
  EXPECT_NEAR(rig.door->transform.LocalPosition().x, -0.95f, 0.02f) << "a locked door stays on the car";
}

TEST(DeAttachPart, GripFallsByFiveTimesDAndTheStateFollowsIt) {
  // The hits add up on one part, with grip = 100 - 5 * the sum of D. The sums 0.3, 13, 16 and 20
  // give 98.5, 35, 20 and 0. The part is loose at 35 and, with the default strength of 0, breaks
  // off only at 0.
  const struct {
    float D;
    float grip;
    bool loose, broken;
  } impacts[] = {
      {0.3f, 98.5f, false, false},   // also cracks the window
      {12.7f, 35.0f, true, false},   // 13 units of D in all: loose
      {3.0f, 20.0f, true, false},
      {4.0f, 0.0f, true, true},      // 20 units in all: off
  };
  DoorRig rig;
  rig.Step();
  for (const auto& hit : impacts) {
    SCOPED_TRACE(hit.D);
    rig.part->JointCollisionImpact(hit.D);
    EXPECT_NEAR(rig.part->MaxGrip, hit.grip, 1e-4f);
    EXPECT_EQ(rig.part->IsLoose(), hit.loose);
    EXPECT_EQ(rig.part->JointBroken, hit.broken);
  }
}

TEST(DeAttachPart, WindowCracksOnlyAboveTwoTenths) {
  DoorRig rig;
  rig.Step();
  // The limit itself does not crack the window. The flag is cleared by the crack, so it also tells
  // whether there is still glass to break.
  rig.part->JointCollisionImpact(0.2f);
  EXPECT_TRUE(rig.part->isHavingGlass);
  EXPECT_EQ(rig.pane->SharedMaterial(), rig.whole);
  rig.part->JointCollisionImpact(0.3f);
  EXPECT_FALSE(rig.part->isHavingGlass);
  EXPECT_EQ(rig.pane->SharedMaterial(), rig.cracked);
  // Both knocks cost grip, even the one too light for the glass: 0.2 * 5 = 1 and 0.3 * 5 = 1.5,
  // which leaves 97.5.
  EXPECT_NEAR(rig.part->MaxGrip, 100.f - 1.f - 1.5f, 1e-4f);
}

TEST(DeAttachPart, LoosePartGetsItsSwingBackSmokesOnceAndKeepsItsColliderOff) {
  DoorRig rig;
  rig.Step();
  // 13 * 5 = 65 leaves a grip of 35, just enough wear to be loose without breaking off.
  rig.part->JointCollisionImpact(13.f);
  EXPECT_EQ(rig.joint->Motions(), kDoorSwing);
  EXPECT_TRUE(rig.smoke->ActiveSelf());
  EXPECT_FALSE(rig.ColliderOn());
  // The smoke is shown once: hidden by its own effect, a later knock does not bring it back.
  rig.smoke->SetActive(false);
  rig.part->JointCollisionImpact(1.f);
  EXPECT_FALSE(rig.smoke->ActiveSelf());
  rig.Step(25);
  EXPECT_NE(rig.door->transform.LocalRotation(), engine::Quat(1.f, 0.f, 0.f, 0.f)) << "the loose door swings";
  // A loose part stays a child of the car; only breaking off unparents it.
  EXPECT_EQ(rig.door->transform.Parent(), &rig.carBody->transform);
}

TEST(DeAttachPart, BrokenOffPartFallsAwayAsAFreeBodyAndIgnoresLaterImpacts) {
  DoorRig rig;
  rig.Step();
  // 25 * 5 = 125 is more than the whole grip, so the plain sum would be -25 and has to be clamped.
  rig.part->JointCollisionImpact(25.f);
  EXPECT_EQ(rig.part->MaxGrip, 0.f) << "grip never goes below 0";
  EXPECT_TRUE(rig.part->JointBroken);
  EXPECT_TRUE(rig.ColliderOn());
  EXPECT_EQ(rig.door->transform.Parent(), nullptr);
  // The part lets go of its joint pointer during the impact. The joint component itself is looked
  // for only after the engine has ticked.
  EXPECT_EQ(rig.part->Joint, nullptr);
  const float startY = rig.door->transform.Position().y;
  rig.Step(25);
  EXPECT_EQ(rig.door->GetComponent<engine::ConfigurableJoint>(), nullptr);
  EXPECT_LT(rig.door->transform.Position().y, startY - 0.5f);
  // The first hit cracked the window and cleared this flag. Set again, it works as a probe: a D of
  // 5 is far above the crack limit and would clear it if the impact were still handled.
  rig.part->isHavingGlass = true;
  rig.part->JointCollisionImpact(5.f);
  EXPECT_TRUE(rig.part->isHavingGlass) << "a part on the road takes no more impacts";
}

TEST(DeAttachPart, PartWeakerThanItsLooseGripBreaksStraightFromAttached) {
  DoorRig rig(/*detachStrength=*/40);
  rig.Step();
  rig.part->JointCollisionImpact(12.f);  // grip 40: at the break-off strength, above the loose grip
  EXPECT_TRUE(rig.part->JointBroken);
  // Smoke belongs to the loose state, which this hit skipped, so neither the flag nor the smoke
  // object changes.
  EXPECT_FALSE(rig.part->isSmoke);
  EXPECT_FALSE(rig.smoke->ActiveSelf());
}

TEST(DeAttachPart, BrokenOffPartIsHiddenAfterItsDelayOnlyWhenAskedTo) {
  for (const bool hide : {true, false}) {
    SCOPED_TRACE(hide);
    DoorRig rig;
    rig.part->hidePartAfterLossing = hide;
    rig.part->hidePartAfter = 1.f;
    rig.Step();
    // 20 * 5 = 100 uses up the grip exactly, so the part breaks here and its delay starts.
    rig.part->JointCollisionImpact(20.f);
    // With a fixed step of 0.02 s, 45 steps are 0.9 s and ten more make 1.1 s, one check on each
    // side of the one-second delay.
    rig.Step(45);
    EXPECT_TRUE(rig.door->ActiveSelf()) << "not before its time";
    rig.Step(10);
    EXPECT_EQ(rig.door->ActiveSelf(), !hide);
  }
}

TEST(DeAttachPart, LoosePartSpinsWithItsForwardSpeedAboutItsOwnAxes) {
  // A broken-off part flying nose first along +z, turned a quarter about y so that its own
  // axes differ from the world's; a tight part and a part standing still get no spin.
  const struct {
    float grip;
    float speed;
    bool spins;
  } cases[] = {{30.f, 8.f, true}, {30.f, 0.f, false}, {80.f, 8.f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "grip " << c.grip << " speed " << c.speed);
    engine::Engine engine;
    engine::Rigidbody* body = nullptr;
    DeAttachPart* part = nullptr;
    {
      engine::Engine::BuildScope scope(engine);
      engine::SceneObject& piece = engine.CreateObject("bonnet");
      piece.transform.SetEulerAngles(Vec3(0.f, 90.f, 0.f));
      body = &piece.AddComponent<engine::Rigidbody>();
      // With gravity and angular drag off, nothing but the part's own torque should change the
      // spin.
      body->SetUseGravity(false);
      body->SetAngularDrag(0.f);
      // This piece has no joint, collider, window or smoke, so the component also has to start and
      // run with those missing.
      part = &piece.AddComponent<DeAttachPart>();
      part->freeTorque = Vec3(-2.f, 0.f, 0.f);
    }
    engine.Tick(engine.time.fixedDeltaTime);
    // Set only after the first tick, when the part has started. 30 is under the loose grip of 35
    // and 80 is above it, so no impact is needed to pick the state.
    part->MaxGrip = c.grip;
    body->SetVelocity(part->transform.Forward() * c.speed);
    for (int i = 0; i < 10; ++i) engine.Tick(engine.time.fixedDeltaTime);
    // The body reports its spin in world axes; it is turned into the part's own axes to be
    // compared with freeTorque, which has only an x component.
    const Vec3 spin = part->transform.InverseTransformDirection(body->AngularVelocity());
    if (c.spins) {
      EXPECT_LT(spin.x, -0.1f) << "about the part's own x, the sign of freeTorque";
      EXPECT_NEAR(spin.y, 0.f, 1e-3f);
    } else {
      EXPECT_NEAR(glm::length(spin), 0.f, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace game
