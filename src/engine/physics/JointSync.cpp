// Building ConfigurableJoints as Bullet 6-DOF constraints and keeping them in step with
// the component's fields.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/NearLimitJoint.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet reads a lower limit above the upper one as "free".
constexpr float kFreeLower = 1.f;
constexpr float kFreeUpper = -1.f;

bool SameShape(const ConfigurableJoint::Settings& a, const ConfigurableJoint::Settings& b) {
  return a.body == b.body && a.connected == b.connected && a.anchor == b.anchor &&
         a.connectedAnchor == b.connectedAnchor && a.autoConnected == b.autoConnected;
}

void SetAxis(btGeneric6DofSpring2Constraint& c, int axis, ConfigurableJointMotion m, float lo, float hi) {
  switch (m) {
    case ConfigurableJointMotion::Locked: c.setLimit(axis, 0.f, 0.f); break;
    case ConfigurableJointMotion::Limited: c.setLimit(axis, std::min(lo, hi), std::max(lo, hi)); break;
    case ConfigurableJointMotion::Free: c.setLimit(axis, kFreeLower, kFreeUpper); break;
  }
}

}  // namespace

void PhysicsWorld::Register(ConfigurableJoint& joint) {
  if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) joints_.push_back(&joint);
}

void PhysicsWorld::Unregister(ConfigurableJoint& joint) {
  if (joint.welded_) Unweld(joint, false);
  DestroyConstraint(joint);
  std::erase(joints_, &joint);
}

void PhysicsWorld::SyncJoints() {
  // Each joint's two bodies are looked up once a step: a weak reference costs a trip to its
  // control block, and there are hundreds of joints in a level of figures.
  jointBodies_.clear();
  for (ConfigurableJoint* j : joints_) {
    jointBodies_.emplace_back(j->OwnBody(), j->connectedBody.Get());
    for (Rigidbody* b : {jointBodies_.back().first, jointBodies_.back().second}) {
      if (b) b->jointsHolding_ = 0;
    }
  }
  for (const auto& [own, connected] : jointBodies_) {
    for (Rigidbody* b : {own, connected}) {
      if (b) ++b->jointsHolding_;
    }
  }
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    ConfigurableJoint* j = joints_[i];
    const ConfigurableJoint::Settings s = j->SettingsOf(jointBodies_[i].first, jointBodies_[i].second);
    if (j->welded_) {
      if (s == j->built_ && CanWeld(*j)) continue;
      Unweld(*j, false);
    }
    const bool ready = s.body && s.body->inWorld_ && (!s.connected || s.connected->inWorld_);
    if (!ready) {
      DestroyConstraint(*j);
      continue;
    }
    if (!j->constraint_ || !SameShape(s, j->built_)) {
      DestroyConstraint(*j);
      BuildConstraint(*j);
    } else if (!(s == j->built_)) {
      j->built_ = s;
      ApplyJointLimits(*j);
    }
    if (CanWeld(*j)) {
      Weld(*j);
      continue;
    }
    // A joint between bodies that only game code moves (a standing figure's limbs) can
    // push nothing; the solver skips it until one of them is thrown. It keeps its frames,
    // so the figure's rest pose is the one it was built in.
    const bool moves = !s.body->kinematic_ || (s.connected && !s.connected->kinematic_);
    if (j->constraint_->isEnabled() != moves) j->constraint_->setEnabled(moves);
  }
}

void PhysicsWorld::BuildConstraint(ConfigurableJoint& j) {
  ConfigurableJoint::Settings s = j.CurrentSettings();
  Rigidbody& self = *s.body;
  // Bullet bodies sit at their centre of mass; joint frames are relative to that.
  const btTransform frameSelf(btQuaternion::getIdentity(),
                              bt::ToBt(j.anchor * self.transform.LossyScale() - self.centerOfMass_));
  const btTransform worldFrame = self.body_->getWorldTransform() * frameSelf;
  btRigidBody& other = s.connected ? *s.connected->body_ : btTypedConstraint::getFixedBody();
  const btTransform otherPose = s.connected ? other.getWorldTransform() : btTransform::getIdentity();
  btTransform frameOther = otherPose.inverse() * worldFrame;
  if (j.autoConfigureConnectedAnchor) {
    // Report the resolved anchor the way it was asked for: in the other object's frame.
    const Vec3 atWorld = bt::FromBt(worldFrame.getOrigin());
    j.connectedAnchor = s.connected ? s.connected->transform.InverseTransformPoint(atWorld) : atWorld;
  } else {
    const Vec3 origin = s.connected ? j.connectedAnchor * s.connected->transform.LossyScale() - s.connected->centerOfMass_
                                    : j.connectedAnchor;
    frameOther.setOrigin(bt::ToBt(origin));
  }
  j.constraint_ =
      std::make_unique<NearLimitJoint>(other, *self.body_, frameOther, frameSelf, bullet_->world.getSolverInfo());
  j.built_ = j.CurrentSettings();
  ApplyJointLimits(j);
  bullet_->world.addConstraint(j.constraint_.get(), true);
}

void PhysicsWorld::ApplyJointLimits(ConfigurableJoint& j) {
  auto& c = *j.constraint_;
  const auto& m = j.built_.motions;
  const float lin = std::max(0.f, j.built_.linearLimit);
  SetAxis(c, 0, m.x, -lin, lin);
  SetAxis(c, 1, m.y, -lin, lin);
  SetAxis(c, 2, m.z, -lin, lin);
  SetAxis(c, 3, m.angularX, glm::radians(j.built_.lowX), glm::radians(j.built_.highX));
  SetAxis(c, 4, m.angularY, -glm::radians(j.built_.limitY), glm::radians(j.built_.limitY));
  SetAxis(c, 5, m.angularZ, -glm::radians(j.built_.limitZ), glm::radians(j.built_.limitZ));
  if (j.built_.body && j.built_.body->body_) j.built_.body->body_->activate(true);
  if (j.built_.connected && j.built_.connected->body_) j.built_.connected->body_->activate(true);
}

void PhysicsWorld::DestroyConstraint(ConfigurableJoint& j) {
  if (!j.constraint_) return;
  bullet_->world.removeConstraint(j.constraint_.get());
  j.constraint_.reset();
  if (j.built_.body && j.built_.body->body_) j.built_.body->body_->activate(true);
}

}  // namespace engine
