#pragma once
// What a behaviour is told when its object starts touching another one. Records are made
// after the world step, one per newly touching pair of bodies, and handed to the
// behaviours of both sides with the other side filled in.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

/// One point where the two sides touch, seen from the side that receives the record.
struct ContactPoint {
  Vec3 point{0.f};            ///< world position, on the surface of the receiving side
  Vec3 normal{0.f, 1.f, 0.f}; ///< unit, pointing from the other side towards the receiving side
  float separation = 0.f;     ///< negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  /// The other side's object: its body's object when it has a body, else its collider's.
  SceneObject* gameObject = nullptr;
  Transform* transform = nullptr;
  /// The other side's collider that was touched first.
  Collider* collider = nullptr;
  /// The other side's body; null for static scenery.
  Rigidbody* rigidbody = nullptr;
  /// Velocity of the receiving side minus the other side's, taken just before the step in
  /// which they met, so a hard hit reads its full closing speed.
  Vec3 relativeVelocity{0.f};
  std::vector<ContactPoint> contacts;

  /// Magnitude of the relative velocity (the "impact speed").
  float RelativeSpeed() const { return glm::length(relativeVelocity); }
  /// Tag of the other side's object.
  const std::string& Tag() const;
  /// Layer of the other side's object.
  int Layer() const;
  bool CompareTag(const std::string& tag) const { return Tag() == tag; }
  std::size_t ContactCount() const { return contacts.size(); }
  /// The i-th contact point; i must be below ContactCount().
  const ContactPoint& GetContact(std::size_t i) const { return contacts.at(i); }
};

}  // namespace engine
