/*
 * Turns a standing bottle into a loose, flying one when the player's car first enters its trigger.
 */
#include "game/obstacles/BottleCollision.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/obstacles/ObstacleContact.h"

namespace game {

void BottleCollision::OnTriggerEnter(engine::Collider& other) {
  if (isHit || !ObstacleContact::IsPlayer(other)) return;
  // Set before the rest, so a later enter by the player's car does not push the bottle again.
  isHit = true;
  if (auto* shape = gameObject.GetComponent<engine::MeshCollider>()) shape->isTrigger = false;
  if (auto* body = gameObject.GetComponent<engine::Rigidbody>()) {
    ObstacleContact::Release(*body, engine::math::kForward * kForwardImpulse);
  }
}

}  // namespace game
