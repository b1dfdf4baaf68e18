#pragma once
// Position, rotation and scale of a scene object, relative to its parent. The world pose
// is cached and recomputed lazily; every change bumps a version that systems such as the
// physics world compare to notice that game code moved something.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Owner() const { return owner_; }

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  Vec3 LocalEulerAngles() const { return math::EulerAngles(localRotation_); }
  void SetLocalPosition(const Vec3& p);
  void SetLocalRotation(const Quat& r);
  void SetLocalScale(const Vec3& s);
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(math::Euler(degrees)); }

  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 EulerAngles() const { return math::EulerAngles(Rotation()); }
  /// World scale, ignoring any skew from rotated non-uniform parents.
  Vec3 LossyScale() const;
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& r);
  void SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }
  /// Sets world position and rotation in one go (one version bump).
  void SetPositionAndRotation(const Vec3& p, const Quat& r);

  Vec3 Forward() const { return Rotation() * math::kForward; }
  Vec3 Right() const { return Rotation() * math::kRight; }
  Vec3 Up() const { return Rotation() * math::kUp; }

  const Mat4& LocalToWorld() const;
  /// The inverse of LocalToWorld, kept until the pose changes (bodies set world poses under
  /// still parents every step).
  const Mat4& WorldToLocal() const;
  Vec3 TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1.f)); }
  Vec3 InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocal() * Vec4(world, 1.f)); }
  Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }

  /// Moves by `delta` in world space.
  void Translate(const Vec3& delta) { SetPosition(Position() + delta); }
  /// Rotates by Euler degrees about the local axes.
  void Rotate(const Vec3& degrees) { SetLocalRotation(localRotation_ * math::Euler(degrees)); }
  /// Turns +z towards a world point.
  void LookAt(const Vec3& worldPoint, const Vec3& up = math::kUp);

  Transform* Parent() const { return parent_; }
  /// Re-parents; with `worldPositionStays` the world pose is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const { return *children_.at(index); }
  const std::vector<Transform*>& Children() const { return children_; }
  /// A descendant by name or by path "a/b/c"; null if none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();
  std::size_t SiblingIndex() const;

  /// Grows whenever the world pose of this transform changes.
  std::uint64_t Version() const { return version_; }

 private:
  friend class Engine;
  void MarkDirty();
  void RefreshWorld() const;

  SceneObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.f};
  Quat localRotation_{1.f, 0.f, 0.f, 0.f};
  Vec3 localScale_{1.f};
  std::uint64_t version_ = 0;

  mutable bool dirty_ = true;
  mutable Mat4 localToWorld_{1.f};
  mutable Vec3 worldPosition_{0.f};
  mutable Quat worldRotation_{1.f, 0.f, 0.f, 0.f};
  mutable Vec3 worldScale_{1.f};
  mutable Mat4 worldToLocal_{1.f};
  mutable std::uint64_t worldToLocalVersion_ = ~std::uint64_t{0};
};

}  // namespace engine
