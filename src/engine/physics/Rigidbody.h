#pragma once
// A body moved by the physics world: it owns the colliders on its own object and on
// descendants that have no body of their own, and writes its pose back to the transform
// after every step. Moving the transform from game code teleports the body.
//
//   auto& rb = crate.AddComponent<Rigidbody>();
//   rb.SetMass(20.f);
//   crate.AddComponent<BoxCollider>().size = {1, 1, 1};
//   rb.AddForce({0, 0, 10}, ForceMode::VelocityChange);
//
// Drag follows the rule every engine user expects: each step the velocity carried into the
// step is scaled by max(0, 1 - drag * stepSeconds), before that step's forces act. Angular
// drag does the same for the spin.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode {
  Force,           ///< newtons, spread over the next step (dv = F / m * dt)
  Acceleration,    ///< m/s², spread over the next step, mass ignored (dv = a * dt)
  Impulse,         ///< newton-seconds, at once (dv = J / m)
  VelocityChange,  ///< m/s, at once, mass ignored (dv = v)
};

class Rigidbody : public Behaviour {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  /// Sets the mass in kg (values below 1e-4 are raised to it).
  void SetMass(float kg);
  float Drag() const { return drag_; }
  /// Linear drag per second (see the rule above); 0 means none.
  void SetDrag(float perSecond);
  float AngularDrag() const { return angularDrag_; }
  /// Angular drag per second, by the same rule as drag (default 0.05).
  void SetAngularDrag(float perSecond);
  bool UseGravity() const { return useGravity_; }
  /// Switches the world's gravity on or off for this body.
  void SetUseGravity(bool on);
  bool IsKinematic() const { return kinematic_; }
  /// A kinematic body follows its transform and pushes others, but nothing pushes it.
  void SetKinematic(bool on);

  /// Centre of mass in the object's own frame (defaults to its origin).
  Vec3 CenterOfMass() const { return centerOfMass_; }
  /// Moves the centre of mass (object frame, metres); the body is rebuilt at the next step.
  void SetCenterOfMass(const Vec3& local);
  /// Centre of mass in world space.
  Vec3 WorldCenterOfMass() const;

  /// Linear velocity in m/s, world space.
  Vec3 Velocity() const;
  /// Sets the linear velocity (ignored on kinematic bodies).
  void SetVelocity(const Vec3& v);
  /// Angular velocity in radians per second, world space.
  Vec3 AngularVelocity() const;
  /// Sets the spin in radians per second, world space (ignored on kinematic bodies).
  void SetAngularVelocity(const Vec3& w);
  /// Velocity of a world-space point moving with the body.
  Vec3 GetPointVelocity(const Vec3& worldPoint) const;

  /// Pushes the body through its centre of mass (see ForceMode for the units).
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  /// AddForce with the force given in the object's own frame.
  void AddRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
  /// Pushes the body at a world point, which also turns it.
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
  /// Turns the body; torque in world space (N·m, or rad/s² / rad/s by mode).
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  /// AddTorque with the torque given in the object's own frame.
  void AddRelativeTorque(const Vec3& localTorque, ForceMode mode = ForceMode::Force);
  /// A blast at `position`: pushes away from it with `force` falling off linearly to zero
  /// at `radius` (radius 0: no fall-off, no limit). `upwardsModifier` lowers the blast
  /// centre by that many metres for the direction only, so the push lifts the body.
  void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0.f,
                         ForceMode mode = ForceMode::Force);

  /// True while the body rests and Bullet skips it.
  bool IsSleeping() const;
  /// Wakes a resting body so it simulates again.
  void WakeUp();
  /// Lets the body fall asleep when at rest (default) or keeps it awake for good; a car
  /// must stay awake, since its wheels push it without waking it.
  void SetCanSleep(bool canSleep);
  /// How many solver passes the group of bodies this one touches (through contacts and
  /// joints) gets in a step: the most any body of the group asks for, and the world's
  /// number (Bullet's 10) for a body that asks for none (0, the default). Loose debris that
  /// only tumbles on the road settles in fewer; anything it touches that asks for more
  /// gets them, so a car's contacts are always solved in full.
  int SolverIterations() const { return solverIterations_; }
  void SetSolverIterations(int count);

  // Engine side: the world and the vehicle layer use these.
  btRigidBody* BulletBody() const { return body_.get(); }
  PhysicsWorld* World() const { return world_; }
  /// The colliders that make up the body's shape, after the last step's sync.
  const std::vector<Collider*>& Colliders() const { return colliders_; }
  /// True while the body is simulated (built and in the world).
  bool IsInWorld() const { return inWorld_; }
  /// The body this one is welded to by a joint locked solid (see ConfigurableJoint), or null.
  const Rigidbody* WeldedTo() const { return weldedTo_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  /// Re-applies mass, gravity, kinematic and sleep settings to the Bullet body.
  void ApplyMode();
  /// Drag changes often (the game sets it every frame): it touches only the damping.
  void ApplyDamping();
  void Activate() const;
  /// Moves the Bullet body (which sits at the centre of mass) to the object's pose. A
  /// kinematic body moved without `snap` gets the velocity of that move, so it pushes what
  /// it sweeps; snapping (placing, switching modes) gives it none.
  void PushTransformToBody(bool snap = false);
  /// A push on a welded body ends the weld for this step, so the joint carries it over.
  void Unweld();

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::vector<Collider*> colliders_;  // compound children, in child-index order
  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  int solverIterations_ = 0;
  Vec3 centerOfMass_{0.f};
  // Held until the body exists (it is built at the first step after it is enabled).
  Vec3 pendingVelocity_{0.f};
  Vec3 pendingAngularVelocity_{0.f};
  Vec3 pendingForce_{0.f};
  Vec3 pendingTorque_{0.f};
  std::uint64_t syncedVersion_ = ~0ull;  // transform version the body last matched
  Vec3 preStepVelocity_{0.f};
  Vec3 preStepAngularVelocity_{0.f};
  int layer_ = 0;
  int listeners_ = 0;  // trigger listeners around it when it entered the pair search
  int depth_ = 0;
  bool needsRebuild_ = true;
  bool inWorld_ = false;
  Rigidbody* weldedTo_ = nullptr;  // riding on this body, out of Bullet's world
  float weldedMass_ = 0.f;         // mass of the bodies welded to this one
  bool pushed_ = false;            // pushed since the last step: not welded in the next
  int jointsHolding_ = 0;          // joints naming this body, counted at each sync
  bool registered_ = false;
  bool canSleep_ = true;
};

}  // namespace engine
