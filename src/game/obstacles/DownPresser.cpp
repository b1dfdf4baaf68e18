/*
 * Drives a press that hangs from a pivot body made at start. Start creates the pivot and ties the
 * joint to it, each physics step pushes the press with a sine of the mission's play time, and
 * contacts with the player's car vibrate and may dent it.
 */
#include "game/obstacles/DownPresser.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/MissionContext.h"
#include "game/obstacles/ObstacleContact.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {

void DownPresser::Start() {
  rigidBody = gameObject.GetComponent<engine::Rigidbody>();
  AttachPivot(CreatePivotPoint());
}

engine::Rigidbody& DownPresser::CreatePivotPoint() {
  engine::SceneObject& pivot = engine().CreateObject("pivotPoint_" + gameObject.Name());
  // Without a pivot object the press hangs from the place where it stands itself.
  const engine::Transform& from = pivotPoint ? pivotPoint->transform : transform;
  pivot.transform.SetPositionAndRotation(from.Position(), from.Rotation());
  auto& body = pivot.AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, the pivot stays put while the press pulls on it.
  body.SetKinematic(true);
  body.SetUseGravity(false);
  return body;
}

void DownPresser::AttachPivot(engine::Rigidbody& pivot) {
  auto* joint = gameObject.GetComponent<engine::ConfigurableJoint>();
  if (!joint) return;
  joint->connectedBody = &pivot;
  // Switched off so that the anchor set below is the one used.
  joint->autoConfigureConnectedAnchor = false;
  joint->connectedAnchor = engine::Vec3(0.f);
}

void DownPresser::FixedUpdate() {
  if (!rigidBody) return;
  // On the mission's clock, like every timed hazard: the same beat each time the level is played.
  const auto t = static_cast<float>(MissionContext::CurrentPlaySeconds());
  const engine::Vec3 along = transform.TransformDirection(movementDirecton);
  // With the default values the push is 0 at 0 s, 1 m/s² along the axis at about 1.57 s and 1 m/s²
  // against it at about 4.71 s. As an acceleration it does not depend on the body's mass.
  rigidBody->AddForce(along * (moveDistance * std::sin((t + phase) * moveSpeed)), engine::ForceMode::Acceleration);
}

void DownPresser::OnCollisionEnter(const engine::Collision& collision) {
  if (!ObstacleContact::IsPlayer(collision)) return;
  MissionContext* manager = MissionContext::Current();
  if (!manager) return;
  // Comes before the speed test, so even a light touch vibrates.
  manager->Vibrate();
  // Exactly 2 m/s is a touch; only a harder contact dents the car.
  engine::SceneObject* car = manager->DrivenCar();
  if (collision.RelativeSpeed() <= kDamagingSpeed || !car) return;
  if (auto* damage = car->GetComponent<VehicleDamage>()) damage->DamageEffect(kDamagePoints);
}

}  // namespace game
