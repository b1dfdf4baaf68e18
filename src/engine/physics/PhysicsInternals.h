#pragma once
// Shared by the physics and vehicle sources only: Bullet headers, conversions between our
// maths and Bullet's, and how our components are found from Bullet's objects.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/DistantTriangleSkip.h"
#include "engine/physics/LeafSearchBroadphase.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RestingPairDispatcher.h"

namespace engine {

class Collider;
class Rigidbody;

namespace bt {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

// What a Bullet collision object stands for: its user index says which of our
// components its user pointer is; user index 2 holds the layer, 3 the flags below.
inline constexpr int kBodyObject = 1;
inline constexpr int kColliderObject = 2;
inline constexpr int kStatic = 1;
inline constexpr int kTrigger = 2;
inline constexpr int kKinematic = 4;
inline constexpr int kOnBody = 8;  // a trigger carried by a body

inline Rigidbody* BodyOf(const btCollisionObject* o) {
  return o->getUserIndex() == kBodyObject ? static_cast<Rigidbody*>(o->getUserPointer()) : nullptr;
}
inline Collider* StandaloneOf(const btCollisionObject* o) {
  return o->getUserIndex() == kColliderObject ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

/// Bullet's per-step damping factor that gives our drag rule at a step of `seconds`.
float DragToBulletDamping(float drag, float seconds);

}  // namespace bt

/// Islands solved together in one number of solver passes (see IslandIterations.cpp); kept
/// by the world so their arrays keep their room from step to step.
struct SolverBatch {
  int iterations = 0;
  btAlignedObjectArray<btCollisionObject*> bodies;
  btAlignedObjectArray<btPersistentManifold*> manifolds;
  btAlignedObjectArray<btTypedConstraint*> constraints;
};

/// Bullet's world, re-boxing only what may have moved: scenery, triggers and kinematic bodies
/// that no pose was written to since their last box hand the broadphase that same box again,
/// as Bullet would have computed it. Bullet re-boxes every awake object every step, and the
/// obstacles waiting along a level are many.
///
/// Kinematic bodies that stood still keep the velocities Bullet worked out for them the step
/// before (the same pose twice gives the same velocities), instead of having them worked out
/// again from their poses: a level's idle obstacles are kinematic and awake.
class StillBoxingWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override;
  void saveKinematicState(btScalar timeStep) override;
  void solveConstraints(btContactSolverInfo& info) override;
  // What leaves the world leaves no box behind. A kept box is matched by the object's
  // address, pose revision and broadphase number, and all three come round again: a
  // broadphase emptied between missions numbers its entries from the start, and the next
  // mission's scenery is often built where the last one's lay. Such a piece was taken for
  // the old one and kept the box it was added with, without the contact margin of every
  // later box, so what lay at its edge touched it or not as the allocator had placed it,
  // and that followed the timing of other threads: seeded runs went apart.
  void removeCollisionObject(btCollisionObject* object) override;
  void removeRigidBody(btRigidBody* body) override;

 private:
  struct Boxed {
    const btCollisionObject* object = nullptr;
    int revision = 0;  // the object's pose and shape revision when it was boxed
    int proxy = 0;     // its broadphase entry then
  };
  /// Forgets what was kept for `object`'s place and for the last place, which Bullet moves
  /// into it.
  void ForgetPlaceOf(const btCollisionObject& object);

  btAlignedObjectArray<Boxed> boxed_;  // by the object's place in the world's list
  // A kinematic body's velocities as Bullet worked them out from a pose it stood still in.
  struct StoodStill {
    const btRigidBody* body = nullptr;
    btScalar step = 0.f;
    // Zeros, as a value-initialised entry always held; spelt out because btTransform and
    // btVector3 leave their members unset by default.
    btTransform pose{btMatrix3x3(0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f), btVector3(0.f, 0.f, 0.f)};
    btVector3 linear{0.f, 0.f, 0.f};
    btVector3 angular{0.f, 0.f, 0.f};
  };
  btAlignedObjectArray<StoodStill> stoodStill_;  // by the object's place in the world's list
  std::vector<SolverBatch> solverBatches_;        // few: one per number of passes asked for
};

/// The Bullet objects of one world, in construction order.
struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration;
  RestingPairDispatcher dispatcher{&configuration};
  DistantTriangleSkip triangleSkip{dispatcher, configuration};
  LeafSearchBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  StillBoxingWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::unique_ptr<btOverlapFilterCallback> filter;
};

}  // namespace engine
