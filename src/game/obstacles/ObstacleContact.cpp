/*
 * Decides whether a contact counts as a car hit and frees struck bodies, as stateless helpers for
 * the obstacle behaviours.
 */
#include "game/obstacles/ObstacleContact.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

bool ObstacleContact::IsPlayer(const engine::Collision& collision) {
  return collision.gameObject && collision.gameObject->CompareTag(kPlayerTag);
}

bool ObstacleContact::IsPlayer(const engine::Collider& other) {
  if (other.gameObject.CompareTag(kPlayerTag)) return true;
  // A car's collider may sit on an untagged child object, so the tag is also looked for on the
  // body that owns it.
  const engine::Rigidbody* body = other.AttachedRigidbody();
  return body && body->gameObject.CompareTag(kPlayerTag);
}

bool ObstacleContact::IsPlayerHit(const engine::Collision& collision) {
  return IsPlayer(collision) && collision.RelativeSpeed() > kMinHitSpeed;
}

void ObstacleContact::Release(engine::Rigidbody& body, const engine::Vec3& impulse) {
  // Must come before the force, because a kinematic body does not respond to impulses.
  body.SetKinematic(false);
  if (impulse != engine::Vec3(0.f)) body.AddForce(impulse, engine::ForceMode::Impulse);
}

}  // namespace game
