// One-shot reactions: which contacts count, what they free and push, and that a spent
// obstacle stays spent.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/obstacles/BottleCollision.h"
#include "game/obstacles/DrumAction.h"
#include "game/obstacles/GlassBrokeAction.h"
#include "game/obstacles/HurdleCollision.h"
#include "game/obstacles/ObjectRotation.h"
#include "game/obstacles/ObstacleCollision.h"
#include "game/obstacles/PathTween.h"
#include "ObstacleRig.h"

namespace game {
namespace {

using engine::Vec3;

// A kinematic block without gravity, so its velocity after a step is what the impulses gave.
engine::SceneObject& Block(test::ObstacleRig& rig, float mass, const Vec3& at = {0.f, 0.5f, 20.f}) {
  engine::SceneObject& block = rig.engine.CreateObject("block");
  block.transform.SetPosition(at);
  auto& body = block.AddComponent<engine::Rigidbody>();
  body.SetMass(mass);
  // The block starts held in place, and a kinematic body does not respond to impulses. A reaction
  // therefore has to free it before pushing, or the velocity tests read 0.
  body.SetKinematic(true);
  // Gravity of 9.81 m/s² would take about 0.2 m/s off the upward speed in one 0.02 s step, more
  // than the 0.05 the push test allows.
  body.SetUseGravity(false);
  block.AddComponent<engine::BoxCollider>();
  return block;
}

TEST(ObstacleCollision, ABrushLeavesItArmedAndTheFirstRealHitTriggersItOnce) {
  test::ObstacleRig rig;
  auto& wall = Block(rig, 10.f).AddComponent<ObstacleCollision>();
  wall.brokenClip = rig.Clip("crash");
  rig.Start();
  auto* body = wall.gameObject.GetComponent<engine::Rigidbody>();

  // 0.3 m/s is the fastest contact that still counts as a brush; 0.31 below is the first that
  // triggers. A brush must leave isHit clear, or the real hit after it would be ignored.
  wall.OnCollisionEnter(rig.CarHit(0.3f));
  EXPECT_FALSE(wall.isHit);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_EQ(rig.Vibrations(), 0u);

  wall.OnCollisionEnter(rig.CarHit(0.31f));
  wall.OnCollisionEnter(rig.CarHit(8.f));
  EXPECT_TRUE(wall.isHit);
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_EQ(rig.Vibrations(), 1u) << "a spent obstacle ignores the second hit";
  EXPECT_EQ(rig.SoundsPlaying(), 1);
}

TEST(ObstacleCollision, OnlyCarsCount) {
  test::ObstacleRig rig;
  auto& wall = Block(rig, 10.f).AddComponent<ObstacleCollision>();
  engine::SceneObject& crate = rig.engine.CreateObject("crate");
  rig.Start();
  // 10 m/s is far above the brush limit, so the block can ignore this contact only because a crate
  // made it.
  wall.OnCollisionEnter(rig.HitBy(crate, 10.f));
  EXPECT_FALSE(wall.isHit);
}

// One combination of the two push flags and the speeds it should give. Speed is impulse over mass:
// the fixed push gives 100 / 10 = 10 m/s forward, the upward flag gives 400 / 10 = 40 forward and
// 100 / 10 = 10 up, and both together give 50 forward and 10 up.
struct PushCase {
  bool applied;
  bool upward;
  float forwardSpeed;  // m/s after the hit, for 10 kg, ForceToApply 100, impact 4 m/s
  float upSpeed;
};

class ObstaclePush : public ::testing::TestWithParam<PushCase> {};

TEST_P(ObstaclePush, ImpulsesFollowTheFlagsAndAddUp) {
  const PushCase c = GetParam();
  test::ObstacleRig rig;
  auto& wall = Block(rig, 10.f).AddComponent<ObstacleCollision>();
  wall.isAppliedForce = c.applied;
  wall.isUpwardForce = c.upward;
  rig.Start();
  wall.OnCollisionEnter(rig.CarHit(4.f));
  // The impulses show up in the velocity once a physics step has run. More steps would let other
  // forces blur the result.
  rig.Steps(1);
  const Vec3 v = wall.gameObject.GetComponent<engine::Rigidbody>()->Velocity();
  EXPECT_NEAR(v.z, c.forwardSpeed, 0.05f);
  EXPECT_NEAR(v.y, c.upSpeed, 0.05f);
  EXPECT_NEAR(v.x, 0.f, 0.05f) << "pushes go along world axes only";
}

// Forward 100 (fixed) + 100 × 4 (speed-scaled) N·s; up 100 × 0.25 × 4.
INSTANTIATE_TEST_SUITE_P(Flags, ObstaclePush,
                         ::testing::Values(PushCase{false, false, 0.f, 0.f}, PushCase{true, false, 10.f, 0.f},
                                           PushCase{false, true, 40.f, 10.f}, PushCase{true, true, 50.f, 10.f}));

TEST(ObstacleCollision, ACarEnteringAStackFreesEveryBoxAsASolidBody) {
  test::ObstacleRig rig;
  engine::SceneObject& stack = rig.engine.CreateObject("stack");
  // The parent carries the trigger zone and has no body of its own; the bodies to be freed are on
  // its children.
  auto& zone = stack.AddComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  auto& action = stack.AddComponent<ObstacleCollision>();
  action.isAppliedForce = true;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& box = rig.engine.CreateObject("box", &stack.transform);
    box.AddComponent<engine::Rigidbody>().SetKinematic(true);
    box.AddComponent<engine::BoxCollider>().isTrigger = true;
  }
  rig.Start();
  action.OnTriggerEnter(rig.CarCollider());
  for (engine::Transform* box : stack.transform.Children()) {
    // Both changes are needed: a box left as a trigger would let the car pass through it, and one
    // left kinematic would not move when struck.
    EXPECT_FALSE(box->Owner().GetComponent<engine::Collider>()->isTrigger);
    EXPECT_FALSE(box->Owner().GetComponent<engine::Rigidbody>()->IsKinematic());
  }
  // The stack reacts as one obstacle, so three freed boxes still make a single vibration.
  EXPECT_EQ(rig.Vibrations(), 1u);
}

TEST(ObstacleCollision, ACarDrivenIntoALooseBlockSendsItFlyingForward) {
  test::ObstacleRig rig;
  engine::SceneObject& block = rig.engine.CreateObject("block");
  block.transform.SetPosition({0.f, 0.5f, 5.f});
  auto& body = block.AddComponent<engine::Rigidbody>();
  body.SetMass(20.f);
  block.AddComponent<engine::BoxCollider>();
  auto& wall = block.AddComponent<ObstacleCollision>();
  wall.isUpwardForce = true;
  rig.Start();
  // Here the contact comes from the physics rather than a direct call. At a full 12 m/s impact the
  // speed-scaled push is 100 × 12 = 1200 N·s, or 60 m/s for 20 kg, which is why the block ends far
  // ahead of the car.
  rig.car->GetComponent<engine::Rigidbody>()->SetVelocity({0.f, 0.f, 12.f});
  rig.Seconds(1.0);
  EXPECT_TRUE(wall.isHit);
  EXPECT_GT(block.transform.Position().z, 15.f);
  EXPECT_GT(block.transform.Position().z, rig.car->transform.Position().z + 8.f) << "thrown clear ahead of the car";
}

TEST(HurdleCollision, VibratesOnceForTheFirstHitAboveABrush) {
  test::ObstacleRig rig;
  auto& hurdle = rig.engine.CreateObject("hurdle").AddComponent<HurdleCollision>();
  rig.Start();
  hurdle.OnCollisionEnter(rig.CarHit(0.2f));
  EXPECT_FALSE(hurdle.isHit);
  hurdle.OnCollisionEnter(rig.CarHit(3.f));
  hurdle.OnCollisionEnter(rig.CarHit(3.f));
  EXPECT_TRUE(hurdle.isHit);
  EXPECT_EQ(rig.Vibrations(), 1u);
}

TEST(DrumAction, AHitStopsThePathAndTheSpinAndThrowsTheDrumUp) {
  test::ObstacleRig rig;
  engine::SceneObject& drum = Block(rig, 400.f, {0.f, 1.f, 20.f});
  auto& path = drum.AddComponent<PathTween>();
  // The path runs along x while the throw goes along y, so a change in x after the hit can only
  // mean that the path still drives the drum.
  path.points = {{-4.f, 1.f, 20.f}, {4.f, 1.f, 20.f}};
  // The spinner sits on a child and is not handed to the action as the path is, so the drum has to
  // find it among its children.
  auto& spin = rig.engine.CreateObject("shell", &drum.transform).AddComponent<ObjectRotation>();
  spin.Y = true;
  auto& action = drum.AddComponent<DrumAction>();
  action.pathTween = &path;
  rig.Start();
  // The contact is called directly at 0.1 m/s, a speed that ObstacleCollision would pass over as a
  // brush.
  action.OnCollisionEnter(rig.CarHit(0.1f));  // any touch knocks a drum
  rig.Steps(1);
  EXPECT_FALSE(path.IsAlive());
  EXPECT_FALSE(spin.Enabled());
  // An upward impulse of 10000 N·s on 400 kg gives 25 m/s.
  EXPECT_NEAR(drum.GetComponent<engine::Rigidbody>()->Velocity().y, 10000.f / 400.f, 0.1f);
  const Vec3 stoppedAt = drum.transform.Position();
  rig.Steps(5);
  EXPECT_NEAR(drum.transform.Position().x, stoppedAt.x, 1e-3f) << "the path no longer moves it";
}

TEST(BottleCollision, TheCarPassingIntoItMakesItSolidAndSendsItForward) {
  test::ObstacleRig rig;
  engine::SceneObject& bottle = Block(rig, 1.f);
  // The box that Block adds is switched off, leaving the mesh as the bottle's one active shape.
  bottle.GetComponent<engine::Collider>()->SetEnabled(false);
  auto& shape = bottle.AddComponent<engine::MeshCollider>();
  shape.sharedMesh = engine::Primitives::Cylinder(0.1f, 0.4f);
  shape.convex = true;
  shape.isTrigger = true;
  auto& action = bottle.AddComponent<BottleCollision>();
  rig.Start();
  action.OnTriggerEnter(rig.CarCollider());
  rig.Steps(1);
  EXPECT_FALSE(shape.isTrigger);
  // The bottle weighs 1 kg, so the push in N·s equals the speed in m/s.
  EXPECT_NEAR(bottle.GetComponent<engine::Rigidbody>()->Velocity().z, 100.f, 0.5f);
  action.OnTriggerEnter(rig.CarCollider());
  rig.Steps(1);
  // A second push would bring the speed to about 200 m/s, so staying under 100.5 shows that the
  // entry was ignored.
  EXPECT_LT(bottle.GetComponent<engine::Rigidbody>()->Velocity().z, 100.5f) << "a second entry pushes nothing";
}

// The parameter says whether the pane has a renderer of its own, which decides how it disappears
// when it breaks.
class GlassPane : public ::testing::TestWithParam<bool> {};

TEST_P(GlassPane, ShattersIntoItsBrokenVersionWhereItStands) {
  const bool ownRenderer = GetParam();
  test::ObstacleRig rig;
  engine::SceneObject& pane = rig.engine.CreateObject("pane");
  pane.transform.SetPosition({1.f, 1.5f, 30.f});
  auto& zone = pane.AddComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  if (ownRenderer) pane.AddComponent<engine::MeshRenderer>().mesh = engine::Primitives::Box();
  auto& glass = pane.AddComponent<GlassBrokeAction>();
  int spawned = 0;
  // The count is captured by reference, so it has to stay alive for as long as the pane can still
  // break.
  glass.brokenPrefab = engine::Prefab("shards", [&spawned](engine::Engine& e) -> engine::SceneObject& {
    ++spawned;
    return e.CreateObject("shards");
  });
  rig.Start();
  glass.CarTriggerAction(rig.CarCar());
  // The repeat must change nothing: one set of shards and one vibration in total.
  glass.CarTriggerAction(rig.CarCar());
  EXPECT_EQ(spawned, 1);
  engine::SceneObject* shards = rig.engine.Find("shards");
  ASSERT_NE(shards, nullptr);
  EXPECT_EQ(shards->transform.Position(), Vec3(1.f, 1.5f, 30.f));
  // With the zone off, the broken pane no longer reports cars driving through it.
  EXPECT_FALSE(zone.Enabled());
  EXPECT_EQ(rig.Vibrations(), 1u);
  if (ownRenderer) {
    EXPECT_TRUE(pane.ActiveSelf()) << "a pane with its own renderer stays, switched off";
    // Hiding is done by the renderer here, since the object itself stays active. A pane without
    // one has nothing of its own to switch off, so the whole object goes and takes its children
    // with it.
    EXPECT_FALSE(pane.GetComponent<engine::MeshRenderer>()->Enabled());
  } else {
    EXPECT_FALSE(pane.ActiveSelf()) << "a pane drawn by its children is hidden";
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutMeshRenderer, GlassPane, ::testing::Bool());

}  // namespace
}  // namespace game
