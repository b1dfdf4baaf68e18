#include "engine/vehicle/VehicleRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
  WheelRay(const btVector3& from, const btVector3& to, const PhysicsWorld& world, const Rigidbody& chassis)
      : ClosestRayResultCallback(from, to), world_(world), chassis_(chassis) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == chassis_.BulletBody() || !o->hasContactResponse()) return false;
    if (!world_.LayersCollide(o->getUserIndex2(), chassis_.gameObject.Layer())) return false;
    if (const Rigidbody* body = bt::BodyOf(o)) {
      if (body->transform.IsChildOf(chassis_.transform)) return false;
    }
    return true;
  }

  const PhysicsWorld& world_;
  const Rigidbody& chassis_;
};

SceneObject* OwnerOf(const btCollisionObject* o) {
  if (Rigidbody* body = bt::BodyOf(o)) return &body->gameObject;
  if (Collider* c = bt::StandaloneOf(o)) return &c->gameObject;
  return nullptr;
}

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  WheelRay ray(from, to, world_, chassis_);
  world_.BulletWorld().rayTest(from, to, ray);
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
