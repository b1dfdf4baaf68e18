// Obstacles that react to a car entering their trigger: rag-doll figures, side barriers,
// sinking steps; and debris and timed objects that clear themselves away.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Animator.h"
#include "game/obstacles/DeadObj.h"
#include "game/obstacles/EndPointObstacle.h"
#include "game/obstacles/HurdelDestroy.h"
#include "game/obstacles/RagdollAction.h"
#include "game/obstacles/SideAction.h"
#include "game/obstacles/StepDownAction.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/VehicleStandardInput.h"
#include "ObstacleRig.h"

namespace game {
namespace {

using engine::Vec3;

// An end field holding one figure: obstacle root → figure (RagdollAction) → two limbs.
struct FigureInField {
  // Builds the figure standing. The limbs are kinematic and without gravity, so nothing moves them
  // until a test knocks the figure over. The field lists the figure's root, not the figure itself,
  // so tests reach the RagdollAction through GetComponentInChildren.
  explicit FigureInField(test::ObstacleRig& rig) {
    engine::Engine::BuildScope scope(rig.engine);
    field = &rig.engine.CreateObject("endScene").AddComponent<EndPointObstacle>();
    field->isRagdoll = true;
    engine::SceneObject& root = rig.engine.CreateObject("figureRoot");
    root.transform.SetPosition({0.f, 0.f, 40.f});
    engine::SceneObject& body = rig.engine.CreateObject("figure", &root.transform);
    figure = &body.AddComponent<RagdollAction>();
    animator = &body.AddComponent<engine::Animator>();
    figure->_animator = animator;
    figure->_VictoryController = "Victory";
    animator->AddClip(engine::AnimationClip{"Victory", 1.f, true, {}, {}});
    for (const char* name : {"torso", "head"}) {
      engine::SceneObject& limb = rig.engine.CreateObject(name, &body.transform);
      limb.transform.SetLocalPosition({0.f, 1.f, 0.f});
      auto& rb = limb.AddComponent<engine::Rigidbody>();
      rb.SetKinematic(true);
      rb.SetUseGravity(false);
      // The mass sets the expected throw: an impulse of 20 on 2 gives 10 along z.
      rb.SetMass(2.f);
      limb.AddComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
    }
    field->obstacles.emplace_back(&root);
  }
  EndPointObstacle* field = nullptr;
  RagdollAction* figure = nullptr;
  engine::Animator* animator = nullptr;
};

TEST(RagdollAction, AKnockedFigureLeavesItsFieldIsThrownAndGetsNoVictory) {
  test::ObstacleRig rig;
  FigureInField f(rig);
  rig.Start();
  // The test never sets endScene itself; the link is there once the rig has started, and the
  // figure needs it to take itself off the field's list when hit.
  ASSERT_EQ(f.figure->endScene, f.field) << "the field claims the figures it lists";
  ASSERT_EQ(f.figure->rigidbodies.size(), 2u);

  f.figure->CarTriggerAction(rig.CarCar());
  rig.Steps(1);
  // With the figure off the list, the cheering loop below has nobody to visit. Should this
  // expectation fail, the loop would reach the figure and the clip check would fail as well.
  EXPECT_TRUE(f.field->StandingObstacles().empty());
  EXPECT_FALSE(f.animator->Enabled());
  const int ragdoll = engine::PhysicsWorld::Of(rig.engine).NameToLayer("Ragdoll");
  for (engine::Rigidbody* limb : f.figure->rigidbodies) {
    EXPECT_EQ(limb->gameObject.Layer(), ragdoll);
    EXPECT_NEAR(limb->Velocity().z, 20.f / 2.f, 0.05f);
  }
  // The finish sequence cheers with the figures still standing: this one is not among them.
  for (engine::SceneObject* standing : f.field->StandingObstacles()) {
    standing->GetComponentInChildren<RagdollAction>()->PlayVictory();
  }
  EXPECT_NE(f.animator->CurrentClip(), "Victory");
}

TEST(RagdollAction, AZeroDirectionSwitchesLayersWithoutAnImpulse) {
  test::ObstacleRig rig;
  FigureInField f(rig);
  // Set before the start and the hit, so the throw has no direction to act along.
  f.figure->direction = Vec3(0.f);
  rig.Start();
  f.figure->CarTriggerAction(rig.CarCar());
  rig.Steps(1);
  const int ragdoll = engine::PhysicsWorld::Of(rig.engine).NameToLayer("Ragdoll");
  for (engine::Rigidbody* limb : f.figure->rigidbodies) {
    EXPECT_EQ(limb->gameObject.Layer(), ragdoll);
    // Tight enough to rule out gravity too: a single 0.02 s step of falling would already give
    // about 0.2 m/s.
    EXPECT_LT(glm::length(limb->Velocity()), 1e-3f);
  }
}

TEST(RagdollAction, AStandingFigureCheers) {
  test::ObstacleRig rig;
  FigureInField f(rig);
  rig.Start();
  f.field->StandingObstacles().front()->GetComponentInChildren<RagdollAction>()->PlayVictory();
  EXPECT_EQ(f.animator->CurrentClip(), "Victory");
}

// Sets up a player's car that has left the course, a guide point further on and the barrier that
// holds it. The tests call rig.Start() themselves, so one of them can add a rival first.
class SideBarrier : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::BuildScope scope(rig.engine);
    input = &rig.engine.CreateObject("VehicleInput").AddComponent<VehicleStandardInput>();
    rig.manager->cars.VehicleInput = input;
    guide = &rig.engine.CreateObject("waypoint3");
    guide->transform.SetPosition({2.f, 0.f, 75.f});  // ahead of where the car leaves the course
    rig.car->GetComponent<AiCarController>()->carHelperObj = guide;
    barrier = &rig.engine.CreateObject("sideBarrier").AddComponent<SideAction>();
    // Off the line, short of the guide and turned by 40 degrees, so the position and heading
    // checks each fail if the car is left as it was.
    rig.car->transform.SetPositionAndRotation({4.f, 0.6f, 50.f}, engine::math::Euler({0.f, 40.f, 0.f}));
  }
  test::ObstacleRig rig;
  VehicleStandardInput* input = nullptr;
  engine::SceneObject* guide = nullptr;
  SideAction* barrier = nullptr;
};

TEST_F(SideBarrier, HoldsThePlayersCarFourSecondsThenPutsItBackOnTheLineAtItsGuidePoint) {
  rig.Start();
  barrier->CarTriggerAction(rig.CarCar());
  EXPECT_FALSE(rig.manager->hud.controlBtns->ActiveSelf());
  EXPECT_TRUE(input->isStop) << "the throttle is taken away";
  // 3.9 s and then 0.2 s more bracket the four-second hold: still held at 3.9, released by 4.1.
  rig.Seconds(3.9);
  EXPECT_TRUE(barrier->isEnter);
  rig.Seconds(0.2);
  EXPECT_FALSE(barrier->isEnter) << "armed again";
  EXPECT_TRUE(rig.manager->hud.controlBtns->ActiveSelf());
  const Vec3 p = rig.car->transform.Position();
  // The guide stands at x 2 but the car ends at x 0: the distance along the course comes from the
  // guide, the sideways place from the centre line.
  EXPECT_NEAR(p.x, 0.f, 0.05f);
  EXPECT_NEAR(p.z, 75.f, 0.3f);
  EXPECT_NEAR(glm::length(rig.car->transform.EulerAngles() - Vec3(0.f)), 0.f, 1.f);
}

TEST_F(SideBarrier, ARivalIsHeldTwoSecondsAndASecondCarIsIgnoredMeanwhile) {
  engine::SceneObject* rival = nullptr;
  {
    engine::Engine::BuildScope scope(rig.engine);
    rival = &rig.MakeCar("Rival");
    rival->transform.SetPosition({-5.f, 0.6f, 60.f});
    // A rival is put back by its current waypoint, where the player's car uses carHelperObj. Both
    // point at the same guide here.
    rival->AddComponent<AiCarPhysics>().currentWayPoint = guide;
  }
  rig.Start();
  barrier->CarTriggerAction(*rival->GetComponent<CarPhysics>());
  // Comes while the rival is still held, so it must change nothing: the controls stay up and the
  // barrier does not switch to the player's car.
  barrier->CarTriggerAction(rig.CarCar());
  EXPECT_FALSE(barrier->isPlayerCar) << "the barrier holds one car at a time";
  EXPECT_TRUE(rig.manager->hud.controlBtns->ActiveSelf());
  // Just past the rival's two seconds, and well short of the four a player's car is held.
  rig.Seconds(2.1);
  EXPECT_FALSE(barrier->isEnter);
  EXPECT_NEAR(rival->transform.Position().x, 0.f, 0.05f);
  EXPECT_NEAR(rival->transform.Position().z, 75.f, 0.3f);
}

TEST(StepDownAction, TheStepSinksToMinusTwoOnceAnyCarEntersTheTrigger) {
  test::ObstacleRig rig;
  engine::SceneObject& step = rig.engine.CreateObject("step");
  step.transform.SetLocalPosition({1.f, 0.3f, 30.f});
  auto& action = rig.engine.CreateObject("stepTrigger").AddComponent<StepDownAction>();
  action.objToMove = &step;
  rig.Start();
  action.CarTriggerAction(rig.CarCar());
  rig.Seconds(1.0);
  EXPECT_LT(step.transform.LocalPosition().y, 0.f);
  // 2.1 s in all. The step started at y 0.3, was below 0 after one second and must have settled at
  // -2 by now.
  rig.Seconds(1.1);
  EXPECT_NEAR(step.transform.LocalPosition().y, -2.f, 1e-3f);
  EXPECT_EQ(step.transform.LocalPosition().x, 1.f);
}

TEST(HurdelDestroy, DebrisBlowsApartAndIsGoneSevenSecondsLater) {
  test::ObstacleRig rig;
  // A weak reference reads as null once the object is destroyed, so the test can ask about the
  // debris after it has gone.
  engine::WeakRef<engine::SceneObject> debris;
  {
    engine::Engine::BuildScope scope(rig.engine);
    engine::SceneObject& root = rig.engine.CreateObject("debris");
    root.transform.SetPosition({0.f, 1.f, 20.f});
    // One piece each side of the root, so a blast from the centre drives them apart along x.
    for (float x : {-0.5f, 0.5f}) {
      engine::SceneObject& piece = rig.engine.CreateObject("piece", &root.transform);
      piece.transform.SetLocalPosition({x, 0.f, 0.f});
      piece.AddComponent<engine::Rigidbody>().SetMass(2.f);
      piece.AddComponent<engine::BoxCollider>().size = Vec3(0.3f);
    }
    root.AddComponent<HurdelDestroy>();
    debris = &root;
  }
  rig.Steps(2);
  // Child 0 is the piece created first, at x -0.5, so being blown outwards means a negative x
  // speed.
  const auto* left = debris->transform.GetChild(0).Owner().GetComponent<engine::Rigidbody>();
  EXPECT_GT(left->Velocity().z, 10.f) << "shoved forward";
  EXPECT_LT(left->Velocity().x, 0.f) << "and blown away from the centre";
  // With the two steps before it this stays just under seven seconds; the 0.4 s that follows goes
  // past them.
  rig.Seconds(6.8);
  EXPECT_NE(debris.Get(), nullptr);
  rig.Seconds(0.4);
  EXPECT_EQ(debris.Get(), nullptr);
}

TEST(HurdelDestroy, DebrisWithNoPiecesLeftStillGoesWhenItWouldShrink) {
  test::ObstacleRig rig;
  engine::SceneObject& empty = rig.engine.CreateObject("debris");
  empty.AddComponent<HurdelDestroy>();
  engine::WeakRef<engine::SceneObject> alive(&empty);
  // Debris with pieces is still there at 6.8 s, so being gone by 5.2 s shows that the empty case
  // ends earlier, without waiting for a shrink.
  rig.Seconds(5.2);
  EXPECT_EQ(alive.Get(), nullptr) << "nothing to shrink must not keep it for ever";
}

TEST(DeadObj, DestroysItsObjectAfterItsLifetime) {
  test::ObstacleRig rig;
  engine::SceneObject& puff = rig.engine.CreateObject("puff");
  puff.AddComponent<DeadObj>().destroyTime = 1.5f;
  engine::WeakRef<engine::SceneObject> alive(&puff);
  // 1.4 s and then 1.6 s in all, one on either side of the 1.5 s lifetime.
  rig.Seconds(1.4);
  EXPECT_NE(alive.Get(), nullptr);
  rig.Seconds(0.2);
  EXPECT_EQ(alive.Get(), nullptr);
}

}  // namespace
}  // namespace game
