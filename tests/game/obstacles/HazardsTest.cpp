// Moving hazards and scenery effects: the hammer's cycle and hit, the press's joint and
// damage, spinners, scrolling textures and distance hiding.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/obstacles/DownPresser.h"
#include "game/obstacles/HammerCollision.h"
#include "game/obstacles/LODController.h"
#include "game/obstacles/ObjectRotation.h"
#include "game/obstacles/TextureOffset.h"
#include "game/vehicles/VehicleDamage.h"
#include "ObstacleRig.h"

namespace game {
namespace {

using engine::Vec3;

// The hammer object's own position is its pivot, and the head's collider hangs 4 m below it. Tests
// read the swing from the object's z angle and expect its position to stay the same even after a
// hit.
HammerCollision& Hammer(test::ObstacleRig& rig) {
  engine::SceneObject& hammer = rig.engine.CreateObject("hammer");
  hammer.transform.SetPosition({2.f, 6.f, 30.f});
  hammer.AddComponent<engine::Rigidbody>().SetMass(200.f);
  auto& head = hammer.AddComponent<engine::BoxCollider>();
  head.size = {1.f, 1.f, 1.f};
  head.center = {0.f, -4.f, 0.f};
  auto& action = hammer.AddComponent<HammerCollision>();
  action.hitSound = rig.Clip("hammer");
  return action;
}

// How far the hammer's z angle is from `degrees`, the short way round.
float ZOff(const engine::SceneObject& o, float degrees) {
  // Angles a full turn apart count as equal: a hammer reading 240° is 0° off −120°.
  return std::abs(engine::math::DeltaAngle(o.transform.LocalEulerAngles().z, degrees));
}

TEST(HammerCollision, SwingsDownAndUpInAThreeSecondCycle) {
  test::ObstacleRig rig;
  HammerCollision& hammer = Hammer(rig);
  rig.Start();
  EXPECT_TRUE(hammer.gameObject.GetComponent<engine::Rigidbody>()->IsKinematic());
  rig.Seconds(3.0);  // down swing (to 0°), then the up swing to −120°
  EXPECT_LT(ZOff(hammer.gameObject, -120.f), 1.f);
  // A swing takes 1.5 s, so 1.6 s ends just after the bottom, with the angle still within a degree
  // of 0.
  rig.Seconds(1.6);  // down again
  EXPECT_LT(ZOff(hammer.gameObject, 0.f), 1.f);
}

TEST(HammerCollision, TwoHitsInOneCycleReactOnceAndTheNextDownSwingRearmsIt) {
  test::ObstacleRig rig;
  HammerCollision& hammer = Hammer(rig);
  rig.Start();
  // At 1.6 s the first down swing is over and the hammer is just past the bottom, still kinematic
  // until the hit frees it.
  rig.Seconds(1.6);
  hammer.OnCollisionEnter(rig.CarHit(9.f));
  hammer.OnCollisionEnter(rig.CarHit(9.f));
  EXPECT_EQ(rig.Vibrations(), 1u);
  EXPECT_EQ(rig.SoundsPlaying(), 1);
  EXPECT_FALSE(hammer.gameObject.GetComponent<engine::Rigidbody>()->IsKinematic()) << "it swings freely";
  rig.Seconds(0.5);
  EXPECT_EQ(hammer.gameObject.transform.Position(), Vec3(2.f, 6.f, 30.f)) << "a knocked hammer stays on its pivot";
  // The clock stands at 1.6 + 0.5 = 2.1 s, inside the first 3 s cycle, so isHit still blocks the
  // reaction.
  hammer.OnCollisionEnter(rig.CarHit(9.f));
  EXPECT_EQ(rig.Vibrations(), 1u) << "still the same cycle";
  // The total is now 1.6 + 0.5 + 1.3 = 3.4 s, past the 3 s mark. The new down swing has cleared
  // isHit and taken the body back from free swinging to kinematic, so the next hit counts.
  rig.Seconds(1.3);  // 0.2 s free swing + 1.5 s up swing: the down swing has begun
  EXPECT_FALSE(hammer.isHit);
  EXPECT_TRUE(hammer.gameObject.GetComponent<engine::Rigidbody>()->IsKinematic());
  hammer.OnCollisionEnter(rig.CarHit(9.f));
  EXPECT_EQ(rig.Vibrations(), 2u);
}

// Adds damage tracking to the rig's car and hangs a press on a joint that leaves it one free axis.
// It has to be built before rig.Start(), which both tests call straight after.
struct PressRig {
  explicit PressRig(test::ObstacleRig& rig) {
    engine::Engine::BuildScope scope(rig.engine);
    damage = &rig.car->AddComponent<VehicleDamage>();
    engine::SceneObject& hang = rig.engine.CreateObject("pressPivot");
    hang.transform.SetPosition({0.f, 4.f, 30.f});
    engine::SceneObject& block = rig.engine.CreateObject("press");
    block.transform.SetPosition({0.f, 4.f, 30.f});
    auto& body = block.AddComponent<engine::Rigidbody>();
    body.SetMass(500.f);
    // A body allowed to sleep could come to rest at a turning point of its stroke and drop out of
    // the simulation.
    body.SetCanSleep(false);
    block.AddComponent<engine::BoxCollider>().size = {3.f, 1.f, 3.f};
    auto& joint = block.AddComponent<engine::ConfigurableJoint>();
    // With x, z and all rotation locked, the block can move along y alone; the position checks in
    // the pump test rely on this.
    joint.xMotion = joint.zMotion = engine::ConfigurableJointMotion::Locked;
    joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = engine::ConfigurableJointMotion::Locked;
    joint.yMotion = engine::ConfigurableJointMotion::Limited;
    // The limit counts to both sides of the anchor, so the whole stroke is at most 2 × 1.5 = 3 m.
    joint.linearLimit = 1.5f;
    press = &block.AddComponent<DownPresser>();
    press->pivotPoint = &hang;
    press->moveDistance = 25.f;
    press->moveSpeed = 3.f;
  }
  VehicleDamage* damage = nullptr;
  DownPresser* press = nullptr;
};

TEST(DownPresser, ATouchAtTwoMetresASecondOnlyBuzzesAndEveryHarderOneTakesThreePoints) {
  test::ObstacleRig rig;
  PressRig p(rig);
  rig.Start();
  // Exactly 2 m/s is still a soft touch: it vibrates but takes nothing. The threshold is passed at
  // 2.01.
  p.press->OnCollisionEnter(rig.CarHit(2.f));
  EXPECT_EQ(rig.Vibrations(), 1u);
  EXPECT_FLOAT_EQ(p.damage->maxDamage, 100.f);
  p.press->OnCollisionEnter(rig.CarHit(2.01f));
  p.press->OnCollisionEnter(rig.CarHit(6.f));
  // Two hard contacts take 3 points each: 100 − 3 − 3 = 94. The soft one counts towards the
  // vibrations alone, which makes three.
  EXPECT_FLOAT_EQ(p.damage->maxDamage, 94.f) << "no one-shot flag: every hard contact counts";
  EXPECT_EQ(rig.Vibrations(), 3u);
}

TEST(DownPresser, HangsFromItsOwnPivotAndPumpsUpAndDownAlongItsAxis) {
  test::ObstacleRig rig;
  PressRig p(rig);
  rig.Start();
  // PressRig itself creates an object called pressPivot, not this one. The lookup comes after
  // rig.Start() because this pivot, named after the press, belongs to the running press.
  engine::SceneObject* pivot = rig.engine.Find("pivotPoint_press");
  ASSERT_NE(pivot, nullptr);
  auto* joint = p.press->gameObject.GetComponent<engine::ConfigurableJoint>();
  EXPECT_EQ(joint->connectedBody.Get(), pivot->GetComponent<engine::Rigidbody>());
  EXPECT_TRUE(pivot->GetComponent<engine::Rigidbody>()->IsKinematic());
  rig.manager->ReportPedalPressed();  // the pump keeps the mission's clock, which starts with play
  // Both start beyond any real height, so the first sample replaces them.
  float low = 1e9f, high = -1e9f;
  // At 50 steps a second this watches 5 s of pumping, sampling every step so that no turning point
  // is missed.
  for (int i = 0; i < 250; ++i) {
    rig.Steps(1);
    const Vec3 at = p.press->transform.Position();
    low = std::min(low, at.y);
    high = std::max(high, at.y);
    ASSERT_NEAR(at.x, 0.f, 0.05f);
    ASSERT_NEAR(at.z, 30.f, 0.05f);
  }
  EXPECT_GT(high - low, 1.5f) << "it moves between its limits";
  // The 3 m stroke the joint allows, plus 0.2 m for the solver's overshoot.
  EXPECT_LT(high - low, 3.2f);
}

TEST(ObjectRotation, SpinsAboutEachChosenAxisByTheRateTimesTheStep) {
  test::ObstacleRig rig;
  auto& spin = rig.engine.CreateObject("fan").AddComponent<ObjectRotation>();
  spin.Y = true;
  spin.roationSpeed = 45.f;
  // Each step lasts 0.02 s and turns the fan 45 × 0.02 = 0.9°, so 50 steps make 45°.
  rig.Steps(50);  // 1 s of physics steps
  EXPECT_NEAR(spin.transform.LocalEulerAngles().y, 45.f, 0.5f);
  // Wrapping keeps a tiny negative angle, which may read as almost 360°, from failing the check.
  EXPECT_NEAR(engine::math::WrapAngle(spin.transform.LocalEulerAngles().x), 0.f, 1e-3f);
}

TEST(TextureOffset, ScrollsAlongVByGameTime) {
  test::ObstacleRig rig;
  engine::SceneObject& belt = rig.engine.CreateObject("belt");
  auto& look = belt.AddComponent<engine::MeshRenderer>();
  look.mesh = engine::Primitives::Plane(2.f, 10.f);
  const engine::MaterialPtr shared = engine::Material::Create("belt");
  look.sharedMaterials = {shared};
  belt.AddComponent<TextureOffset>().scrollSpeed = 0.5f;
  rig.Seconds(10.0);
  // The offset is read from the renderer's own material, not from the shared one it was set up
  // with. Scrolling the shared one would move every other object using it.
  const engine::Vec2 offset = look.Material()->mainTextureOffset;
  EXPECT_NEAR(offset.x, 0.f, 1e-6f);
  // 0.5 a second for 10 s gives 5; the offset is not wrapped back into 0 to 1.
  EXPECT_NEAR(offset.y, 5.f, 0.02f);
  EXPECT_EQ(shared->mainTextureOffset, engine::Vec2(0.f)) << "the shared material stays still";
}

TEST(LODController, HidesBeyondTheDistanceAndShowsAtOrWithinIt) {
  test::ObstacleRig rig;
  engine::SceneObject& camera = rig.engine.CreateObject("camera");
  engine::SceneObject& tree = rig.engine.CreateObject("farTree");
  // The controller sits on an object of its own. On the tree it would be switched off together
  // with it and could not bring it back.
  auto& lod = rig.engine.CreateObject("farTreeLod").AddComponent<LODController>();
  lod.cameraTransform = &camera;
  lod.objectToHide = &tree;
  lod.hideDistance = 100.f;
  struct Step {
    float cameraZ;
    bool shown;
  };
  // The tree stands at the origin, so the camera's z is the distance. 100 is tried both before and
  // after hiding: it shows the tree each time, so the limit is inclusive and has no hysteresis.
  for (const Step s : {Step{100.f, true}, Step{100.5f, false}, Step{150.f, false}, Step{100.f, true}, Step{20.f, true}}) {
    camera.transform.SetPosition({0.f, 0.f, s.cameraZ});
    rig.Steps(1);
    EXPECT_EQ(tree.ActiveSelf(), s.shown) << "camera at z " << s.cameraZ;
    EXPECT_EQ(lod.isShow, s.shown);
  }
}

}  // namespace
}  // namespace game
