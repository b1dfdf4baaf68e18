#include "game/vehicles/DeAttachPart.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace game {

using engine::ConfigurableJointMotion;

void DeAttachPart::Start() {
  if (!glassMesh) glassMesh = gameObject.GetComponent<engine::MeshRenderer>();
  if (!Joint) Joint = gameObject.GetComponent<engine::ConfigurableJoint>();
  if (!Rigid) Rigid = gameObject.GetComponent<engine::Rigidbody>();
  if (!Obj_Collider) Obj_Collider = gameObject.GetComponent<engine::Collider>();
  if (Obj_Collider) Obj_Collider->SetEnabled(false);
  if (Rigid && CenterOfMass) Rigid->SetCenterOfMass(transform.InverseTransformPoint(CenterOfMass->transform.Position()));
  if (Rigid) {
    // The car's own mass already counts its panels: a part that hangs on tight must not
    // weigh the car down as well, so its weight comes back only once it swings or falls.
    fallsWhenFree_ = Rigid->UseGravity();
    if (!IsLoose()) Rigid->SetUseGravity(false);
  }
  GetProperties();
  StartRoutine("LockJoint", LockJoint());
}

void DeAttachPart::GetProperties() {
  if (!Joint) return;
  jointMotionAngularX = Joint->angularXMotion;
  jointMotionAngularY = Joint->angularYMotion;
  jointMotionAngularZ = Joint->angularZMotion;
  jointMotionX = Joint->xMotion;
  jointMotionY = Joint->yMotion;
  jointMotionZ = Joint->zMotion;
}

engine::Routine DeAttachPart::LockJoint() {
  co_await engine::NextFixedStep{};
  // A part knocked loose in the very first step keeps the swing it was just given.
  if (Joint && !JointBroken && !IsLoose()) LockPart(*Joint);
}

void DeAttachPart::LockPart(engine::ConfigurableJoint& joint) {
  constexpr ConfigurableJointMotion kLocked = ConfigurableJointMotion::Locked;
  joint.SetMotions({kLocked, kLocked, kLocked, kLocked, kLocked, kLocked});
}

void DeAttachPart::JointCollisionImpact(float impulse) {
  if (JointBroken) return;
  MaxGrip = std::max(0.f, MaxGrip - 5.f * impulse);
  if (impulse > 0.2f && isHavingGlass) {
    isHavingGlass = false;
    if (glassMesh && BrokenGlassMat) glassMesh->SetSharedMaterial(BrokenGlassMat);
  }
  Joint_BrokeFunc();
}

void DeAttachPart::Joint_BrokeFunc() {
  if (MaxGrip <= static_cast<float>(partDeattachStrength) && Joint) {
    BreakOff();
  } else if (IsLoose()) {
    Loosen();
  }
}

void DeAttachPart::BreakOff() {
  if (Obj_Collider) Obj_Collider->SetEnabled(true);
  JointBroken = true;
  // Switched off first so the part is free from this very step, not only once the
  // component is gone at the end of the frame.
  Joint->SetEnabled(false);
  engine().Destroy(*Joint);
  Joint = nullptr;
  transform.SetParent(nullptr, true);
  if (Rigid) {
    Rigid->SetUseGravity(fallsWhenFree_);
    Rigid->WakeUp();
  }
  if (hidePartAfterLossing) StartRoutine("DisablePart", DisablePart(hidePartAfter));
}

void DeAttachPart::Loosen() {
  if (Obj_Collider) Obj_Collider->SetEnabled(false);
  if (Rigid) Rigid->SetUseGravity(fallsWhenFree_);
  if (!isSmoke && smokeParticle) {
    isSmoke = true;
    smokeParticle->SetActive(true);
  }
  if (Joint) Joint->SetMotions(AuthoredMotions());
}

engine::JointMotions DeAttachPart::AuthoredMotions() const {
  return {jointMotionX,        jointMotionY,        jointMotionZ,
          jointMotionAngularX, jointMotionAngularY, jointMotionAngularZ};
}

engine::Routine DeAttachPart::DisablePart(float delay) {
  co_await engine::Seconds{delay};
  gameObject.SetActive(false);
}

void DeAttachPart::Update() {
  if (!Rigid || !IsLoose() || freeTorque == engine::Vec3(0.f)) return;
  const float forwardSpeed = transform.InverseTransformDirection(Rigid->Velocity()).z;
  Rigid->AddRelativeTorque(freeTorque * forwardSpeed, engine::ForceMode::Force);
}

}  // namespace game
