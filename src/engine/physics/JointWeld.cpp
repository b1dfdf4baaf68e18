// Welding: a light body without a shape, locked solid to the body it hangs under, rides with
// it as a child object instead of being held there by the solver (see ConfigurableJoint).
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// A body this much lighter than the one it is locked to moves it by less than the joint's
// own give would: leaving its mass out of the carrier's motion changes nothing one can see.
constexpr float kWeldMassRatio = 0.01f;

bool AllLocked(const JointMotions& m) {
  constexpr auto kLocked = ConfigurableJointMotion::Locked;
  return m == JointMotions{kLocked, kLocked, kLocked, kLocked, kLocked, kLocked};
}

}  // namespace

bool PhysicsWorld::CanWeld(const ConfigurableJoint& joint) const {
  const ConfigurableJoint::Settings& s = joint.built_;
  const Rigidbody* body = s.body;
  const Rigidbody* carrier = s.connected;
  if (!body || !carrier || body == carrier || !AllLocked(s.motions)) return false;
  if (body->kinematic_ || body->pushed_ || !body->body_ || body->needsRebuild_ || !body->colliders_.empty()) return false;
  if (!carrier->inWorld_ || carrier->weldedTo_) return false;
  if (!carrier->kinematic_ && body->mass_ > kWeldMassRatio * carrier->mass_) return false;
  // Only this joint may hold it, or another would pull on a body that is not in the world.
  return body->jointsHolding_ == 1 && body->transform.IsChildOf(carrier->transform);
}

void PhysicsWorld::Weld(ConfigurableJoint& joint) {
  Rigidbody& body = *joint.built_.body;
  Rigidbody& carrier = *joint.built_.connected;
  // Where the locked joint holds the body: its frame on the carrier, seen from the body.
  const btGeneric6DofSpring2Constraint& c = *joint.constraint_;
  const btTransform locked = carrier.body_->getWorldTransform() * c.getFrameOffsetA() * c.getFrameOffsetB().inverse();
  const Quat rot = bt::FromBt(locked.getRotation());
  body.transform.SetPositionAndRotation(bt::FromBt(locked.getOrigin()) - rot * body.centerOfMass_, rot);
  DestroyConstraint(joint);
  RemoveFromWorld(body);
  body.PushTransformToBody(true);
  body.weldedTo_ = &carrier;
  joint.welded_ = true;
  carrier.weldedMass_ += body.mass_;
  carrier.ApplyMode();
}

void PhysicsWorld::Unweld(ConfigurableJoint& joint, bool rebuild) {
  joint.welded_ = false;
  Rigidbody* body = joint.built_.body;
  if (!body || !body->weldedTo_) return;
  Rigidbody& carrier = *body->weldedTo_;
  body->weldedTo_ = nullptr;
  carrier.weldedMass_ = std::max(0.f, carrier.weldedMass_ - body->mass_);
  if (carrier.body_) carrier.ApplyMode();
  btRigidBody& b = *body->body_;
  body->PushTransformToBody(true);
  b.clearForces();
  const btRigidBody& c = *carrier.body_;
  b.setLinearVelocity(c.getVelocityInLocalPoint(b.getWorldTransform().getOrigin() - c.getWorldTransform().getOrigin()));
  b.setAngularVelocity(c.getAngularVelocity());
  if (!body->registered_) return;
  AddToWorld(*body);
  b.activate(true);
  if (rebuild && carrier.inWorld_) BuildConstraint(joint);
}

void PhysicsWorld::Unweld(Rigidbody& body) {
  for (ConfigurableJoint* j : joints_) {
    if (j->welded_ && j->built_.body == &body) Unweld(*j, true);
  }
}

}  // namespace engine
