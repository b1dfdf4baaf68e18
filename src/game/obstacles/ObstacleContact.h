#pragma once
// What every obstacle asks of a contact before it reacts: is the other side a car (the
// "Player" tag, on the collider's object or on the body it belongs to), and the impulse
// helpers the reactions share. Impulses always go along world axes, never along the
// car's direction of travel, so a crash reads the same from every angle of approach.
#include "engine/core/Math.h"

namespace engine {
class Collider;
class Rigidbody;
class SceneObject;
struct Collision;
}  // namespace engine

namespace game {

class ObstacleContact {
 public:
  /// The tag that cars carry.
  static constexpr const char* kPlayerTag = "Player";
  /// Collisions softer than this (m/s) are brushes, not hits.
  static constexpr float kMinHitSpeed = 0.3f;

  /// The collision's other side is a car.
  static bool IsPlayer(const engine::Collision& collision);
  /// The collider entering a trigger belongs to a car.
  static bool IsPlayer(const engine::Collider& other);
  /// A car hit hard enough to count: tagged "Player" and faster than kMinHitSpeed.
  static bool IsPlayerHit(const engine::Collision& collision);
  /// Frees a body (no longer kinematic) and gives it an impulse in N·s.
  static void Release(engine::Rigidbody& body, const engine::Vec3& impulse);
};

}  // namespace game
