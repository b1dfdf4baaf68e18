#pragma once
// A press hanging on a joint from a pivot, pumping along one of its own axes: every
// physics tick it is accelerated by moveDistance × sin((t + phase) × moveSpeed), t the
// mission's seconds of play. Every hard contact with the player's car (faster than 2 m/s) takes 3
// points off the car's allowance.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class DownPresser : public engine::Behaviour {
 public:
  /// Where the press hangs.
  engine::SceneObject* pivotPoint = nullptr;
  /// The press's body (its own).
  engine::Rigidbody* rigidBody = nullptr;
  /// Amplitude of the driving acceleration, m/s².
  float moveDistance = 1.f;
  /// Angular frequency of the drive, radians per second.
  float moveSpeed = 1.f;
  /// Seconds into its pump when play starts, so a level's presses need not pump in step.
  float phase = 0.f;
  /// Direction of motion in the press's own frame.
  engine::Vec3 movementDirecton{0.f, 1.f, 0.f};

  /// Contacts faster than this (m/s) damage the car.
  static constexpr float kDamagingSpeed = 2.f;
  static constexpr float kDamagePoints = 3.f;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Makes the kinematic body "pivotPoint_<name>" at the pivot's pose.
  engine::Rigidbody& CreatePivotPoint();
  /// Hangs the press's joint (if it has one) from `pivot`, anchored at the pivot's origin.
  void AttachPivot(engine::Rigidbody& pivot);
};

}  // namespace game
