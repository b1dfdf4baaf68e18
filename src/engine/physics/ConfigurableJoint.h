#pragma once
// Holds this object's body to another body (or to the world) with six motions, three
// linear and three angular along the body's own axes, each locked, limited or free.
// Every field may be changed at run time; the world applies the change at the next step.
//
// A joint locked in all six motions that holds a light body without a shape of its own (at
// most a hundredth of the other body's mass, a panel hanging on a car) to the body it hangs
// under in the hierarchy welds it: the body leaves Bullet's world and rides with its parent
// as a child object does, in the pose the joint locks it to, its mass added to the other
// body's, and reports the other body's motion as its own. The solver would only have held it
// there, six rows of it every step for every panel. A push on it, a free motion, a shape or a
// second joint ends the weld: it is back in the world with the other body's motion at its
// centre, and the joint holds it again.
//
// Switching the component off frees the body at once; Engine::Destroy(joint) frees it at
// the end of the frame.
//
//   auto& j = door.AddComponent<ConfigurableJoint>();
//   j.connectedBody = &carBody;
//   j.anchor = {0, 0, 0.5f};
//   j.angularYMotion = ConfigurableJointMotion::Limited;
//   j.angularYLimit = 70.f;
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

enum class ConfigurableJointMotion { Locked, Limited, Free };

/// The six motions of a joint, in one value so they can be captured and given back.
struct JointMotions {
  ConfigurableJointMotion x = ConfigurableJointMotion::Free;
  ConfigurableJointMotion y = ConfigurableJointMotion::Free;
  ConfigurableJointMotion z = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularX = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularY = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZ = ConfigurableJointMotion::Free;
  bool operator==(const JointMotions&) const = default;
};

class ConfigurableJoint : public Behaviour {
 public:
  ConfigurableJoint();
  ~ConfigurableJoint() override;

  /// The other body; empty means the joint holds to the world.
  WeakRef<Rigidbody> connectedBody;
  /// Where the joint sits, in this object's own frame.
  Vec3 anchor{0.f};
  /// Where the joint sits on the connected body (its own frame) or in the world.
  Vec3 connectedAnchor{0.f};
  /// Take the connected anchor from where the anchor is when the joint is made.
  bool autoConfigureConnectedAnchor = true;

  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;

  /// Travel allowed on each limited linear axis, either way, in metres.
  float linearLimit = 0.f;
  /// Limits of the limited angular axes, in degrees.
  float lowAngularXLimit = -45.f;
  float highAngularXLimit = 45.f;
  float angularYLimit = 45.f;
  float angularZLimit = 45.f;

  /// The six motions at once.
  JointMotions Motions() const;
  /// Sets all six motions; the world applies them at the next step.
  void SetMotions(const JointMotions& motions);

  /// True once the joint is holding in the world (welded or as a constraint).
  bool IsActive() const { return constraint_ != nullptr || welded_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Everything the Bullet constraint is built from, compared to notice edits.
  struct Settings {
    Rigidbody* body = nullptr;
    Rigidbody* connected = nullptr;
    Vec3 anchor{0.f};
    Vec3 connectedAnchor{0.f};
    bool autoConnected = true;
    JointMotions motions;
    float linearLimit = 0.f, lowX = 0.f, highX = 0.f, limitY = 0.f, limitZ = 0.f;
    bool operator==(const Settings&) const = default;
  };
  Settings CurrentSettings() const;

 private:
  friend class PhysicsWorld;

  /// This object's body, looked up once: the world reads it every step.
  Rigidbody* OwnBody() const;
  /// CurrentSettings with both bodies already looked up.
  Settings SettingsOf(Rigidbody* own, Rigidbody* connected) const;

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
  Settings built_{};
  Vec3 builtConnectedAnchor_{0.f};  // what the auto anchor resolved to
  bool anchorResolved_ = false;
  bool welded_ = false;
  mutable WeakRef<Rigidbody> ownBody_;
};

}  // namespace engine
