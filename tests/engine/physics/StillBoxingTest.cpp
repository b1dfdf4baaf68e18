// What stands still is not re-boxed every step, but whatever game code moves is: scenery, a
// kinematic body and the trigger it carries, moved a few metres every step, are found by a ray
// where they went and no longer where they were. A kinematic body's velocity follows what
// game code does with it, however long it stood still before. And what left the world is
// boxed afresh when it comes back, even into a broadphase emptied and numbering its entries
// from the start, as between two missions: it gets the box Bullet would give it, contact
// margin included.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsTestSupport.h"

namespace engine::testing {
namespace {

TEST(StillBoxingTest, MovedSceneryAndKinematicBodiesAreFoundWhereTheyWent) {
  struct Case {
    std::string what;
    bool trigger;
    std::function<Transform&(PhysicsScene&)> build;
  };
  const Case cases[] = {
      {"scenery", false,
       [](PhysicsScene& s) -> Transform& {
         SceneObject& wall = s.engine.CreateObject("wall");
         wall.AddComponent<BoxCollider>().size = Vec3(1.f);
         return wall.transform;
       }},
      {"a kinematic body", false,
       [](PhysicsScene& s) -> Transform& {
         Rigidbody& lift = s.Box("lift", Vec3(0.f));
         lift.SetKinematic(true);
         return lift.transform;
       }},
      {"the trigger a kinematic body carries", true,
       [](PhysicsScene& s) -> Transform& {
         Rigidbody& gate = s.Box("gate", Vec3(0.f));
         gate.SetKinematic(true);
         gate.gameObject.GetComponent<BoxCollider>()->isTrigger = true;
         return gate.transform;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsScene s;
    Transform& moved = c.build(s);
    s.Step(3);  // long enough standing still to be left un-boxed
    for (int step = 1; step <= 10; ++step) {
      const Vec3 was = moved.Position();
      moved.SetPosition(was + Vec3(4.f, 0.f, 0.f));
      s.Step();
      RaycastHit hit;
      EXPECT_TRUE(s.World().Raycast(moved.Position() + Vec3(0.f, 5.f, 0.f), Vec3(0.f, -1.f, 0.f), 10.f, hit, ~0u, c.trigger))
          << "step " << step;
      EXPECT_FALSE(s.World().Raycast(was + Vec3(0.f, 5.f, 0.f), Vec3(0.f, -1.f, 0.f), 10.f, hit, ~0u, c.trigger))
          << "step " << step;
    }
  }
}

TEST(StillBoxingTest, AKinematicBodyMovesAtTheSpeedGameCodeMovesItAfterStandingStill) {
  struct Phase {
    std::string what;
    Vec3 shiftPerStep;
    float degreesPerStep;  // about the vertical
  };
  const Phase phases[] = {
      {"standing still", Vec3(0.f), 0.f},   {"sliding", Vec3(0.1f, 0.f, -0.05f), 0.f},
      {"standing still again", Vec3(0.f), 0.f}, {"turning", Vec3(0.f), 2.f},
      {"stopped once more", Vec3(0.f), 0.f},
  };
  PhysicsScene s;
  Rigidbody& lift = s.Box("lift", Vec3(0.f));
  lift.SetKinematic(true);
  s.Step(3);
  const float dt = s.engine.time.fixedDeltaTime;
  for (const Phase& phase : phases) {
    for (int step = 1; step <= 4; ++step) {
      lift.transform.SetPosition(lift.transform.Position() + phase.shiftPerStep);
      lift.transform.Rotate(Vec3(0.f, phase.degreesPerStep, 0.f));
      s.Step();
      const Vec3 velocity = lift.Velocity(), spin = lift.AngularVelocity();
      const Vec3 wantedSpin(0.f, glm::radians(phase.degreesPerStep) / dt, 0.f);
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(velocity[axis], phase.shiftPerStep[axis] / dt, 1e-3f) << phase.what << ", step " << step;
        EXPECT_NEAR(spin[axis], wantedSpin[axis], 1e-3f) << phase.what << ", step " << step;
      }
    }
  }
}

// The broadphase box of `object` and whether Bullet's own boxing of it leaves that box alone.
bool BoxedAsBulletWould(StillBoxingWorld& world, btCollisionObject& object) {
  const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
  const btVector3 low = proxy.m_aabbMin, high = proxy.m_aabbMax;
  world.updateSingleAabb(&object);
  return low == proxy.m_aabbMin && high == proxy.m_aabbMax;
}

TEST(StillBoxingTest, WhatLeftAnEmptiedWorldAndCameBackIsBoxedAfresh) {
  struct Case {
    std::string what;
    bool body;
  };
  for (const Case& c : {Case{"scenery", false}, Case{"a kinematic body", true}}) {
    SCOPED_TRACE(c.what);
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    StillBoxingWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setForceUpdateAllAabbs(false);
    btBoxShape shape(btVector3(1.f, 0.5f, 1.f));
    btTransform pose(btQuaternion::getIdentity(), btVector3(3.f, -0.5f, 7.f));
    btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, &shape);
    info.m_startWorldTransform = pose;
    btRigidBody kinematic(info);
    kinematic.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    btCollisionObject scenery;
    scenery.setCollisionShape(&shape);
    scenery.setWorldTransform(pose);
    btCollisionObject& object = c.body ? static_cast<btCollisionObject&>(kinematic) : scenery;
    auto add = [&] { c.body ? world.addRigidBody(&kinematic) : world.addCollisionObject(&scenery); };
    auto remove = [&] { c.body ? world.removeRigidBody(&kinematic) : world.removeCollisionObject(&scenery); };

    add();
    world.stepSimulation(0.02f, 0, 0.02f);
    ASSERT_TRUE(BoxedAsBulletWould(world, object));
    // The mission ends: the world empties and its broadphase starts afresh. The same object
    // (as a new one built at the same address would be) comes back in the next.
    remove();
    broadphase.resetPool(&dispatcher);
    add();
    world.stepSimulation(0.02f, 0, 0.02f);
    EXPECT_TRUE(BoxedAsBulletWould(world, object));
    remove();
  }
}

}  // namespace
}  // namespace engine::testing
