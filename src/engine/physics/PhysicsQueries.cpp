// Overlap queries against the world's colliders, for game code that must know whether a
// point (a camera, a spawn) sits inside something solid.
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Stops at the first collider that reaches into the sphere and honours a layer mask.
struct AnyOverlapCallback : btCollisionWorld::ContactResultCallback {
  AnyOverlapCallback(std::uint32_t mask, bool triggers) : layerMask(mask), hitTriggers(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (found) return false;
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!((layerMask >> (o->getUserIndex2() & 31)) & 1u)) return false;
    return hitTriggers || !(o->getUserIndex3() & bt::kTrigger);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (point.getDistance() <= 0.f) found = true;
    return 0.f;
  }

  std::uint32_t layerMask;
  bool hitTriggers;
  bool found = false;
};

}  // namespace

bool PhysicsWorld::CheckSphere(const Vec3& center, float radius, std::uint32_t layerMask, bool hitTriggers) {
  if (radius <= 0.f) return false;
  Sync();
  btSphereShape shape(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.getWorldTransform().setOrigin(bt::ToBt(center));
  AnyOverlapCallback callback(layerMask, hitTriggers);
  bullet_->world.contactTest(&probe, callback);
  return callback.found;
}

}  // namespace engine
