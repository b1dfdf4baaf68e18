// Velocities of kinematic bodies that stood still, kept from the step before.
#include <cstring>

#include "engine/physics/PhysicsInternals.h"

namespace engine {

namespace {

bool Same(const btVector3& a, const btVector3& b) { return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0; }

// Bit for bit, the three rows and the origin; a vector's unused fourth float is left out.
bool Same(const btTransform& a, const btTransform& b) {
  for (int row = 0; row < 3; ++row) {
    if (!Same(a.getBasis()[row], b.getBasis()[row])) return false;
  }
  return Same(a.getOrigin(), b.getOrigin());
}

}  // namespace

void StillBoxingWorld::saveKinematicState(btScalar timeStep) {
  stoodStill_.resize(m_collisionObjects.size());
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
    if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
    StoodStill& last = stoodStill_[i];
    const bool still = !body->getMotionState() && Same(body->getInterpolationWorldTransform(), body->getWorldTransform());
    // Bullet would work out the same velocities from the same pose again; as long as nobody
    // changed them since, there is nothing to write.
    if (still && last.body == body && last.step == timeStep && Same(body->getWorldTransform(), last.pose) &&
        Same(body->getLinearVelocity(), last.linear) && Same(body->getAngularVelocity(), last.angular) &&
        Same(body->getInterpolationLinearVelocity(), last.linear) &&
        Same(body->getInterpolationAngularVelocity(), last.angular)) {
      continue;
    }
    body->saveKinematicState(timeStep);
    last.body = still ? body : nullptr;
    last.step = timeStep;
    last.pose = body->getWorldTransform();
    last.linear = body->getLinearVelocity();
    last.angular = body->getAngularVelocity();
  }
}

}  // namespace engine
