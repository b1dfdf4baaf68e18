#include "game/obstacles/DownPresser.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/GameManager.h"
#include "game/obstacles/ObstacleContact.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {

void DownPresser::Start() {
  rigidBody = gameObject.GetComponent<engine::Rigidbody>();
  AttachPivot(CreatePivotPoint());
}

engine::Rigidbody& DownPresser::CreatePivotPoint() {
  engine::SceneObject& pivot = engine().CreateObject("pivotPoint_" + gameObject.Name());
  const engine::Transform& from = pivotPoint ? pivotPoint->transform : transform;
  pivot.transform.SetPositionAndRotation(from.Position(), from.Rotation());
  auto& body = pivot.AddComponent<engine::Rigidbody>();
  body.SetKinematic(true);
  body.SetUseGravity(false);
  return body;
}

void DownPresser::AttachPivot(engine::Rigidbody& pivot) {
  auto* joint = gameObject.GetComponent<engine::ConfigurableJoint>();
  if (!joint) return;
  joint->connectedBody = &pivot;
  joint->autoConfigureConnectedAnchor = false;
  joint->connectedAnchor = engine::Vec3(0.f);
}

void DownPresser::FixedUpdate() {
  if (!rigidBody) return;
  const float t = static_cast<float>(engine().time.time);
  const engine::Vec3 along = transform.TransformDirection(movementDirecton);
  rigidBody->AddForce(along * (moveDistance * std::sin(t * moveSpeed)), engine::ForceMode::Acceleration);
}

void DownPresser::OnCollisionEnter(const engine::Collision& collision) {
  if (!ObstacleContact::IsPlayer(collision)) return;
  GameManager* manager = GameManager::instance;
  if (!manager) return;
  manager->Vibrate();
  // Exactly 2 m/s is a touch; only a harder contact dents the car.
  if (collision.RelativeSpeed() <= kDamagingSpeed || !manager->ActiveCar) return;
  if (auto* damage = manager->ActiveCar->GetComponent<VehicleDamage>()) damage->DamageEffect(kDamagePoints);
}

}  // namespace game
