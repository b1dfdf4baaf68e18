/*
 * Keeps a body's settings and motion in fields until the world builds its Bullet body, then passes
 * them on to it. Enabling registers the component with the world, whose next sync builds the body,
 * applies the settings through ApplyMode and hands over the pending velocities, forces and
 * torques. From then on setters write to Bullet directly and wake the body, while moves of the
 * transform reach it through PushTransformToBody. Velocity changes and pushes are ignored on
 * kinematic bodies and end a weld first, since a welded body is out of Bullet's world and takes
 * its motion from its carrier.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternals.h"

namespace engine {

namespace {

// Bullet takes a mass of zero to mean a body that cannot move, and impulses are divided by the
// mass, so it must stay above zero.
constexpr float kMinMass = 1e-4f;

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  // Unregister returns at once for a body that is not registered, so disabling, destroying and
  // this destructor can follow each other in turn.
  if (world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
  world_ = &PhysicsWorld::Of(engine());
  world_->Register(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Unregister(*this);
}

void Rigidbody::OnDestroy() {
  if (world_) world_->Unregister(*this);
}

void Rigidbody::SetMass(float kg) {
  mass_ = std::max(kg, kMinMass);
  if (body_) ApplyMode();
}

void Rigidbody::SetDrag(float perSecond) {
  drag_ = std::max(0.f, perSecond);
  ApplyDamping();
}

void Rigidbody::SetAngularDrag(float perSecond) {
  angularDrag_ = std::max(0.f, perSecond);
  ApplyDamping();
}

void Rigidbody::ApplyDamping() {
  if (!body_) return;
  // The conversion depends on the step length, so the world's own damping step comes first and the
  // engine's fixed step serves until there is one.
  const float step = world_ && world_->DampingStep() > 0.f ? world_->DampingStep() : engine().time.fixedDeltaTime;
  body_->setDamping(bt::DragToBulletDamping(drag_, step), bt::DragToBulletDamping(angularDrag_, step));
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  if (body_) {
    ApplyMode();
    Activate();
  }
}

void Rigidbody::SetKinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  if (!body_) return;
  // Bullet files kinematic and moving bodies in different broadphase groups: re-add.
  const bool wasIn = inWorld_;
  if (wasIn) world_->RemoveFromWorld(*this);
  if (on) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  ApplyMode();
  // Snapping brings the interpolation pose along, so the switch itself is not read as a movement
  // with a velocity.
  PushTransformToBody(true);
  if (wasIn) world_->AddToWorld(*this);
  Activate();
}

void Rigidbody::SetCenterOfMass(const Vec3& local) {
  if (local == centerOfMass_) return;  // a rebuild takes the body out of the world and back
  centerOfMass_ = local;
  if (world_) world_->MarkBodyChanged(*this);
}

Vec3 Rigidbody::WorldCenterOfMass() const { return transform.TransformPoint(centerOfMass_); }

Vec3 Rigidbody::Velocity() const {
  // The carrier's velocity is taken at this body's own centre of mass, so a spinning carrier gives
  // it the sideways part too.
  if (weldedTo_) return weldedTo_->GetPointVelocity(WorldCenterOfMass());
  return body_ ? bt::FromBt(body_->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(const Vec3& v) {
  if (kinematic_) return;
  Unweld();
  if (!body_) {
    // A later call replaces the held value, whereas forces add up in pendingForce_; both are
    // handed over when the body is first built.
    pendingVelocity_ = v;
    return;
  }
  body_->setLinearVelocity(bt::ToBt(v));
  Activate();
}

Vec3 Rigidbody::AngularVelocity() const {
  if (weldedTo_) return weldedTo_->AngularVelocity();
  return body_ ? bt::FromBt(body_->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (kinematic_) return;
  Unweld();
  if (!body_) {
    pendingAngularVelocity_ = w;
    return;
  }
  body_->setAngularVelocity(bt::ToBt(w));
  Activate();
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
  return Velocity() + glm::cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (kinematic_) return;
  Unweld();
  switch (mode) {
    case ForceMode::Force:
      if (!body_) {
        pendingForce_ += force;
        return;
      }
      body_->applyCentralForce(bt::ToBt(force));
      break;
    case ForceMode::Acceleration: AddForce(force * mass_, ForceMode::Force); return;
    // Each mode comes down to a plain force or a new velocity: an impulse of 10 on a mass of 20
    // adds 0.5 m/s at once.
    case ForceMode::Impulse: SetVelocity(Velocity() + force / mass_); return;
    case ForceMode::VelocityChange: SetVelocity(Velocity() + force); return;
  }
  Activate();
}

void Rigidbody::AddRelativeForce(const Vec3& localForce, ForceMode mode) {
  AddForce(transform.TransformDirection(localForce), mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  AddForce(force, mode);
  AddTorque(glm::cross(worldPoint - WorldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (kinematic_) return;
  Unweld();
  if (!body_) {
    // Before the body exists there is no inertia yet: hold plain torques only.
    if (mode == ForceMode::Force) pendingTorque_ += torque;
    if (mode == ForceMode::VelocityChange) pendingAngularVelocity_ += torque;
    return;
  }
  const btVector3 t = bt::ToBt(torque);
  // Inertia in world space; turning a rate into a torque needs it, not its inverse.
  const btMatrix3x3& invInertia = body_->getInvInertiaTensorWorld();
  const bool canTurn = invInertia.determinant() > 1e-12f;
  switch (mode) {
    case ForceMode::Force: body_->applyTorque(t); break;
    case ForceMode::Acceleration:
      if (canTurn) body_->applyTorque(invInertia.inverse() * t);
      break;
    case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: body_->setAngularVelocity(body_->getAngularVelocity() + t); break;
  }
  Activate();
}

void Rigidbody::AddRelativeTorque(const Vec3& localTorque, ForceMode mode) {
  AddTorque(transform.TransformDirection(localTorque), mode);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const Vec3 com = WorldCenterOfMass();
  const float distance = glm::length(com - position);
  if (radius > 0.f && distance >= radius) return;
  // With force 100, radius 10 and a distance of 4 the fall-off is 0.6 and the push 60. The
  // distance is to the real blast position, not the lowered one.
  const float falloff = radius > 0.f ? 1.f - distance / radius : 1.f;
  // Lowering the blast centre tilts the push upwards without changing its strength.
  Vec3 direction = com - (position - Vec3(0.f, upwardsModifier, 0.f));
  const float len = glm::length(direction);
  // A body centred on the blast has no direction away from it, so it goes straight up instead of
  // dividing by zero.
  direction = len > 1e-6f ? direction / len : math::kUp;
  AddForce(direction * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const { return body_ && !kinematic_ && !body_->isActive(); }

void Rigidbody::WakeUp() { Activate(); }

void Rigidbody::SetCanSleep(bool canSleep) {
  canSleep_ = canSleep;
  if (body_) ApplyMode();
}

void Rigidbody::SetSolverIterations(int count) { solverIterations_ = std::max(0, count); }

void Rigidbody::Activate() const {
  // Activating restarts Bullet's sleep timer but does not replace DISABLE_DEACTIVATION, so a body
  // kept awake for good stays that way.
  if (body_ && !kinematic_) body_->activate(true);
}

// Needs body_ to exist, which callers check first. It can run again at any time, as it sets
// everything from the fields.
void Rigidbody::ApplyMode() {
  ApplyDamping();
  int flags = body_->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic_) {
    body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->setMassProps(0.f, btVector3(0, 0, 0));
    body_->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Bodies welded on ride in this one's motion, so their mass moves with it.
    const float mass = mass_ + weldedMass_;
    btVector3 inertia(0, 0, 0);
    const btCollisionShape* shape = body_->getCollisionShape();
    const bool empty = !shape || (shape == compound_.get() && compound_->getNumChildShapes() == 0);
    if (!empty) {
      shape->calculateLocalInertia(mass, inertia);
    } else {
      // No shape yet: a half-metre ball's inertia keeps the body turnable.
      const float i = 0.4f * mass * 0.25f;
      // Two fifths of mass times radius squared, with radius 0.5: a mass of 20 gives 0.4 * 20 *
      // 0.25 = 2 about each axis.
      inertia = btVector3(i, i, i);
    }
    body_->setCollisionFlags(flags);
    body_->setMassProps(mass, inertia);
    if (!canSleep_) {
      body_->forceActivationState(DISABLE_DEACTIVATION);
    } else if (body_->getActivationState() == DISABLE_DEACTIVATION) {
      // Only the forced call gets a body out of DISABLE_DEACTIVATION; a body in another state is
      // left alone, so a sleeping one is not woken here.
      body_->forceActivationState(ACTIVE_TAG);
    }
  }
  // Refreshes the world-space inverse inertia from the new mass properties, because AddTorque may
  // read it before the next step.
  body_->updateInertiaTensor();
  const bool gravity = useGravity_ && !kinematic_;
  if (gravity) {
    // Without this flag Bullet gives the body the world's gravity when it is added. The gravity is
    // set after the mass because Bullet stores it as a force scaled by that mass.
    body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(world_ ? bt::ToBt(world_->Gravity()) : btVector3(0, -9.81f, 0));
  } else {
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(btVector3(0, 0, 0));
  }
  body_->setUserIndex3(kinematic_ ? bt::kKinematic : 0);
}

void Rigidbody::Unweld() {
  // Set even when there is no weld at the moment, so that the push also keeps one from being made
  // for the next step.
  pushed_ = true;
  if (weldedTo_ && world_) world_->Unweld(*this);
}

void Rigidbody::PushTransformToBody(bool snap) {
  const Quat rot = transform.Rotation();
  // Bullet's origin is the centre of mass: an unrotated object at height 2 with its centre at -0.5
  // puts the body at 1.5. WriteBack subtracts the same offset.
  const btTransform pose = bt::Pose(transform.Position() + rot * centerOfMass_, rot);
  body_->setWorldTransform(pose);
  // A kinematic body that is not snapped keeps its old interpolation pose, and Bullet works out
  // its velocity from the difference between the two.
  if (!kinematic_ || snap) body_->setInterpolationWorldTransform(pose);
  // Marks this pose as already passed on, so SyncBodies does not push it again until the transform
  // changes.
  syncedVersion_ = transform.Version();
}

}  // namespace engine
