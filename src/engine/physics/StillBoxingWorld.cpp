/*
 * Refreshes the boxes Bullet's pair search uses, without working them out again for static and
 * kinematic objects that have not moved. What was last seen of an object is kept under its index
 * in the world's object array, so removals must clear those records before Bullet reorders the
 * array.
 */
#include "engine/physics/PhysicsInternals.h"

namespace engine {

void StillBoxingWorld::updateAabbs() {
  boxed_.resize(m_collisionObjects.size());
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
    btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    Boxed& last = boxed_[i];
    // Bullet moves only what it simulates; anything else moved through setWorldTransform,
    // which counts a revision.
    if (proxy && o->isStaticOrKinematicObject() && last.object == o && last.revision == o->getUpdateRevisionInternal() &&
        last.proxy == proxy->m_uniqueId) {
      // The stored box is still handed to the broadphase, so it gets its update for this object as
      // usual.
      const btVector3 low = proxy->m_aabbMin, high = proxy->m_aabbMax;
      m_broadphasePairCache->setAabb(proxy, low, high, m_dispatcher1);
      continue;
    }
    updateSingleAabb(o);
    last.object = o;
    last.revision = o->getUpdateRevisionInternal();
    last.proxy = proxy ? proxy->m_uniqueId : 0;
  }
}

void StillBoxingWorld::ForgetPlaceOf(const btCollisionObject& object) {
  // Bullet fills the freed place with the last object: removing place 2 of 10 moves object 9
  // there, so both records go. An object outside the world has index -1 and is skipped.
  const int place = object.getWorldArrayIndex();
  const int last = m_collisionObjects.size() - 1;
  for (int i : {place, last}) {
    if (i >= 0 && i < boxed_.size()) boxed_[i] = Boxed{};
    if (i >= 0 && i < stoodStill_.size()) stoodStill_[i] = StoodStill{};
  }
}

void StillBoxingWorld::removeCollisionObject(btCollisionObject* object) {
  ForgetPlaceOf(*object);
  btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void StillBoxingWorld::removeRigidBody(btRigidBody* body) {
  ForgetPlaceOf(*body);
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

}  // namespace engine
