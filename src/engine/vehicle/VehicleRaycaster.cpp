#include "engine/vehicle/VehicleRaycaster.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
  WheelRay(const btVector3& from, const btVector3& to, const PhysicsWorld& world, const Rigidbody& chassis,
           std::vector<const btCollisionObject*>& boxes)
      : ClosestRayResultCallback(from, to), world_(world), chassis_(chassis), boxes_(boxes) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == chassis_.BulletBody() || !o->hasContactResponse()) return false;
    if (!world_.LayersCollide(o->getUserIndex2(), chassis_.gameObject.Layer())) return false;
    if (const Rigidbody* body = bt::BodyOf(o)) {
      if (body->transform.IsChildOf(chassis_.transform)) return false;
    }
    // Boxes are cut exactly, after the rest (see castRay).
    if (o->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      boxes_.push_back(o);
      return false;
    }
    return true;
  }

  const PhysicsWorld& world_;
  const Rigidbody& chassis_;
  std::vector<const btCollisionObject*>& boxes_;
};

SceneObject* OwnerOf(const btCollisionObject* o) {
  if (Rigidbody* body = bt::BodyOf(o)) return &body->gameObject;
  if (Collider* c = bt::StandaloneOf(o)) return &c->gameObject;
  return nullptr;
}

}  // namespace

bool RayEntersBox(const btCollisionObject& box, const btVector3& from, const btVector3& to, btScalar& fraction,
                  btVector3& normal) {
  const btTransform& pose = box.getWorldTransform();
  const btVector3 start = pose.invXform(from);
  const btVector3 along = pose.invXform(to) - start;
  const btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
  btScalar enter = -1.f, leave = 1.f;
  int face = -1;
  btScalar side = 0.f;
  for (int axis = 0; axis < 3; ++axis) {
    if (btFabs(along[axis]) < SIMD_EPSILON) {
      if (btFabs(start[axis]) > half[axis]) return false;
      continue;
    }
    const btScalar near = (along[axis] > 0.f ? -half[axis] : half[axis]);
    const btScalar a = (near - start[axis]) / along[axis];
    const btScalar b = (-near - start[axis]) / along[axis];
    if (a > enter) {
      enter = a;
      face = axis;
      side = along[axis] > 0.f ? -1.f : 1.f;
    }
    leave = std::min(leave, b);
  }
  // A ray that starts inside the box (or misses it) finds no way in.
  if (face < 0 || enter < 0.f || enter > leave) return false;
  btVector3 local(0.f, 0.f, 0.f);
  local[face] = side;
  fraction = enter;
  normal = pose.getBasis() * local;
  return true;
}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  boxes_.clear();
  WheelRay ray(from, to, world_, chassis_, boxes_);
  world_.BulletWorld().rayTest(from, to, ray);
  // A box is cut by its faces, not by Bullet's convex cast: that cast stops centimetres short
  // of the ground's 600 m box, so the wheels stood on it above the road laid 2 cm over it.
  for (const btCollisionObject* box : boxes_) {
    btScalar fraction = 1.f;
    btVector3 normal;
    if (!RayEntersBox(*box, from, to, fraction, normal) || fraction >= ray.m_closestHitFraction) continue;
    btCollisionWorld::LocalRayResult hit(box, nullptr, normal, fraction);
    ray.addSingleResult(hit, true);
  }
  if (!ray.hasHit()) {
    hits_.push_back(nullptr);
    return nullptr;
  }
  hits_.push_back(OwnerOf(ray.m_collisionObject));
  result.m_hitPointInWorld = ray.m_hitPointWorld;
  result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
  result.m_distFraction = ray.m_closestHitFraction;
  // Bullet only needs a non-null answer; road scenery is not a btRigidBody.
  return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

}  // namespace engine
