/*
 * Runs a car's finish behaviour in the physics step and hands its trigger entries on to whatever
 * they touch. ApplyForce and isFinish are only read here, so the push and the levelling wait until
 * other code sets them.
 */
#include "game/vehicles/CarPhysics.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "game/vehicles/ICarActions.h"

namespace game {

namespace {
constexpr float kLevelPitchLow = 10.f;
constexpr float kLevelPitchHigh = 60.f;
constexpr float kLevelSeconds = 1.f;
}  // namespace

void CarPhysics::Start() { m_rigidbody = gameObject.GetComponent<engine::Rigidbody>(); }

void CarPhysics::FixedUpdate() {
  // The limit tests speed in any direction, and reaching it ends the push without braking the car.
  if (ApplyForce && m_rigidbody && glm::length(m_rigidbody->Velocity()) < maxVelocity) {
    m_rigidbody->AddForce(transform.Forward() * value, engine::ForceMode::Acceleration);
  }
  if (isFinish) CheckXAngle();
}

void CarPhysics::CheckXAngle() {
  if (isStartRotation) return;
  const float pitch = transform.EulerAngles().x;
  if (pitch > kLevelPitchLow && pitch < kLevelPitchHigh) {
    // Set before the tween starts and not cleared here, so later steps can't start a second turn
    // over the first.
    isStartRotation = true;
    ResetRotation();
  }
}

void CarPhysics::ResetRotation() {
  const engine::Vec3 euler = transform.LocalEulerAngles();
  engine::Tweens(engine())
      .RotateLocal(transform, engine::Vec3(0.f, euler.y, euler.z), kLevelSeconds)
      .SetEase(engine::Ease::Linear);
}

void CarPhysics::OnTriggerEnter(engine::Collider& other) {
  // Every entry counts: the finish line and obstacles decide themselves what repeats mean.
  if (auto* action = other.gameObject.GetComponent<ICarActions>()) action->CarTriggerAction(*this);
}

}  // namespace game
