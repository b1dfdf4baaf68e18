#pragma once
// The shape of an object for the physics world. A collider belongs to the nearest body on
// its own object or an ancestor (a car's several colliders make one body); with no body
// above it, it is static scenery. A trigger collider reports objects entering it and
// pushes nothing. Shape fields may be changed at any time: the world notices the change
// at the next step and rebuilds the shape.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Mesh.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
 public:
  Collider();
  ~Collider() override;

  /// Offset of the shape in the object's own frame.
  Vec3 center{0.f};
  /// A trigger reports entries (OnTriggerEnter) and is passed through.
  bool isTrigger = false;
  /// Surface settings, read when the shape is built (the first step after enabling).
  float friction = 0.6f;
  float bounciness = 0.f;

  /// The body this collider is part of; null for static scenery and before the first step.
  Rigidbody* AttachedRigidbody() const { return attachedBody_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Engine side.
  /// Builds the Bullet shape for the given world scale of the object; `movable` when it
  /// is part of a body (moving shapes must be convex).
  virtual std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, bool movable) const = 0;
  /// The shape fields packed for change detection; equal signatures build equal shapes.
  using Signature = std::array<double, 8>;
  virtual Signature ShapeSignature() const = 0;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  PhysicsWorld* world_ = nullptr;
  Rigidbody* attachedBody_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> standalone_;  // static scenery and triggers
  Signature builtSignature_{};
  Transform* builtParent_ = nullptr;
  Vec3 builtLocalScale_{1.f};
  bool builtTrigger_ = false;
  std::uint64_t syncedVersion_ = ~0ull;
  int layer_ = 0;
  int listeners_ = 0;  // trigger listeners around it when it entered the pair search
  bool needsRebuild_ = true;
  bool registered_ = false;
};

/// A box of `size` (full edge lengths) around `center`.
class BoxCollider : public Collider {
 public:
  Vec3 size{1.f};
  std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, bool movable) const override;
  Signature ShapeSignature() const override;
};

/// A ball of `radius` around `center`.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, bool movable) const override;
  Signature ShapeSignature() const override;
};

/// A capsule whose total `height` (caps included) runs along local axis `direction`
/// (0 = x, 1 = y, 2 = z).
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;
  std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, bool movable) const override;
  Signature ShapeSignature() const override;
};

/// A collider made from a mesh: with `convex` the hull of its vertices (needed on moving
/// bodies), otherwise the exact triangles, for static scenery such as the road. Editing the
/// mesh and calling MarkChanged() rebuilds the shape at the next step.
class MeshCollider : public Collider {
 public:
  MeshPtr sharedMesh;
  bool convex = false;
  std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, bool movable) const override;
  Signature ShapeSignature() const override;
};

}  // namespace engine
