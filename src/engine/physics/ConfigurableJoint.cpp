/*
 * Registers a joint with the physics world while it is enabled and packs its public fields into
 * one comparable Settings value. The world pointer is set on enabling and kept afterwards, so
 * disabling, destroying and the destructor can each call Unregister, which has to accept a joint
 * that is already out.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ConfigurableJoint::ConfigurableJoint() = default;

ConfigurableJoint::~ConfigurableJoint() {
  if (world_) world_->Unregister(*this);
}

void ConfigurableJoint::OnEnable() {
  world_ = &PhysicsWorld::Of(engine());
  world_->Register(*this);
}

void ConfigurableJoint::OnDisable() {
  if (world_) world_->Unregister(*this);
}

void ConfigurableJoint::OnDestroy() {
  if (world_) world_->Unregister(*this);
}

JointMotions ConfigurableJoint::Motions() const {
  return {xMotion, yMotion, zMotion, angularXMotion, angularYMotion, angularZMotion};
}

void ConfigurableJoint::SetMotions(const JointMotions& m) {
  xMotion = m.x;
  yMotion = m.y;
  zMotion = m.z;
  angularXMotion = m.angularX;
  angularYMotion = m.angularY;
  angularZMotion = m.angularZ;
}

Rigidbody* ConfigurableJoint::OwnBody() const {
  // Components are only ever appended, so while the body found first lives it is still the
  // first one the object carries; once it is gone, look again.
  if (Rigidbody* body = ownBody_.Get()) return body;
  Rigidbody* body = gameObject.GetComponent<Rigidbody>();
  // An object without a body leaves this empty, so the lookup repeats on each call until a body is
  // added.
  ownBody_ = body;
  return body;
}

ConfigurableJoint::Settings ConfigurableJoint::CurrentSettings() const {
  return SettingsOf(OwnBody(), connectedBody.Get());
}

// A field left out here would keep its default on both sides of a comparison, and edits to it
// would go unnoticed.
ConfigurableJoint::Settings ConfigurableJoint::SettingsOf(Rigidbody* own, Rigidbody* connected) const {
  Settings s;
  s.body = own;
  s.connected = connected;
  s.anchor = anchor;
  s.connectedAnchor = connectedAnchor;
  s.autoConnected = autoConfigureConnectedAnchor;
  s.motions = Motions();
  s.linearLimit = linearLimit;
  s.lowX = lowAngularXLimit;
  s.highX = highAngularXLimit;
  s.limitY = angularYLimit;
  s.limitZ = angularZLimit;
  return s;
}

}  // namespace engine
