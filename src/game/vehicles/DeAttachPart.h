#pragma once
// A body part of a car that can come loose and fall off: a door, the bonnet, a bumper.
// It hangs on the car body by a joint that is locked solid one physics step after start.
// Every impact of the car wears its grip down; a loose part gets back the joint motions it
// was authored with (so a door swings and a bonnet flaps), smokes and spins with its speed;
// at the break-off grip the joint goes and the part tumbles away as a free body.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/render/Material.h"

namespace engine {
class Collider;
class MeshRenderer;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class DeAttachPart : public engine::Behaviour {
 public:
  engine::ConfigurableJoint* Joint = nullptr;
  // The joint's motions as authored, captured at start and given back when the part loosens.
  engine::ConfigurableJointMotion jointMotionAngularX = engine::ConfigurableJointMotion::Free;
  engine::ConfigurableJointMotion jointMotionAngularY = engine::ConfigurableJointMotion::Free;
  engine::ConfigurableJointMotion jointMotionAngularZ = engine::ConfigurableJointMotion::Free;
  engine::ConfigurableJointMotion jointMotionX = engine::ConfigurableJointMotion::Free;
  engine::ConfigurableJointMotion jointMotionY = engine::ConfigurableJointMotion::Free;
  engine::ConfigurableJointMotion jointMotionZ = engine::ConfigurableJointMotion::Free;
  engine::Rigidbody* Rigid = nullptr;
  /// Off while the part hangs on the car, so it never fights the car body or the wheels.
  engine::Collider* Obj_Collider = nullptr;
  engine::SceneObject* CenterOfMass = nullptr;
  /// How firmly the part still holds; never below 0.
  float MaxGrip = 100.f;
  /// At or below this grip the part is loose.
  int MinGrip = 35;
  /// At or below this grip the part breaks off.
  int partDeattachStrength = 0;
  bool JointBroken = false;
  /// Spin (in the part's own frame) per m/s of its forward speed while it is loose.
  engine::Vec3 freeTorque{0.f};
  bool hidePartAfterLossing = false;
  /// Seconds after breaking off before the part is hidden.
  float hidePartAfter = 5.f;
  /// The part's window is still whole.
  bool isHavingGlass = false;
  engine::MaterialPtr BrokenGlassMat;
  engine::MeshRenderer* glassMesh = nullptr;
  engine::SceneObject* smokeParticle = nullptr;
  bool isSmoke = false;

  void Start() override;
  void Update() override;

  /// One impact of deformation D on the part: grip, window, then loose or off.
  void JointCollisionImpact(float impulse);
  /// Loosens the part or breaks it off according to its grip.
  void Joint_BrokeFunc();
  /// Waits for the first physics step, then locks the joint solid.
  engine::Routine LockJoint();
  /// Locks all six motions of `joint`.
  static void LockPart(engine::ConfigurableJoint& joint);
  /// Captures the joint's six motions as authored.
  void GetProperties();
  /// Hides the part after `delay` seconds.
  engine::Routine DisablePart(float delay);

  /// True while the grip is at or below the loose threshold.
  bool IsLoose() const { return MaxGrip <= static_cast<float>(MinGrip); }

 private:
  void BreakOff();
  void Loosen();
  engine::JointMotions AuthoredMotions() const;

  bool fallsWhenFree_ = true;
};

}  // namespace game
