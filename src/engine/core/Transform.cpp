/*
 * Keeps a tree of transforms whose local position, rotation and scale are the source of truth,
 * with world values cached from them. Setters write local values and mark the whole subtree dirty;
 * world getters call RefreshWorld, which brings the ancestors up to date first. SetParent relinks
 * the tree and then tells the owning object.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quat& r) {
  localRotation_ = glm::normalize(r);
  MarkDirty();
}

void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkDirty();
}

Vec3 Transform::Position() const {
  RefreshWorld();
  return worldPosition_;
}

Quat Transform::Rotation() const {
  RefreshWorld();
  return worldRotation_;
}

Vec3 Transform::LossyScale() const {
  RefreshWorld();
  return worldScale_;
}

void Transform::SetPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  MarkDirty();
}

// World rotation is parent times local, so the parent's inverse goes on the left to get the local
// part back.
void Transform::SetRotation(const Quat& r) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * r : r);
  MarkDirty();
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& r) {
  if (parent_) {
    localPosition_ = parent_->InverseTransformPoint(p);
    localRotation_ = glm::normalize(glm::inverse(parent_->Rotation()) * r);
  } else {
    localPosition_ = p;
    localRotation_ = glm::normalize(r);
  }
  MarkDirty();
}

const Mat4& Transform::LocalToWorld() const {
  RefreshWorld();
  return localToWorld_;
}

const Mat4& Transform::WorldToLocal() const {
  // Compares versions instead of dirty_, because any world getter clears dirty_ without updating
  // this inverse.
  if (worldToLocalVersion_ != version_) {
    worldToLocal_ = glm::inverse(LocalToWorld());
    worldToLocalVersion_ = version_;
  }
  return worldToLocal_;
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& up) {
  const Vec3 dir = worldPoint - Position();
  // A target at the object's own position gives no direction, so the rotation is left as it is.
  if (glm::length(dir) > 1e-6f) SetRotation(math::LookRotation(dir, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Refuses a parent from this object's own subtree: the loop would keep Root and MarkDirty from
  // ever ending.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // World values must be read before parent_ changes, as a refresh afterwards would use the new
  // parent.
  const Vec3 worldPos = Position();
  const Quat worldRot = Rotation();
  const Vec3 worldScale = LossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1.f);
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * worldRot) : worldRot;
    localScale_ = worldScale / glm::max(parentScale, Vec3(1e-6f));
  }
  MarkDirty();
  // Comes last because the owner reads the new parent to work out its active state.
  owner_.OnParentChanged();
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_.Name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name: for "Arm/Hand", an "Arm" without a "Hand" is passed over and the
    // next "Arm" is tried.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

std::size_t Transform::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::MarkDirty() {
  ++version_;
  // Children that are already dirty have dirty descendants too, but their versions still
  // have to move, so the walk always goes all the way down.
  dirty_ = true;
  for (Transform* child : children_) child->MarkDirty();
}

// A clean transform has clean ancestors, since MarkDirty reaches every descendant and a refresh
// updates the parent before clearing the flag. That is why the early return is enough.
void Transform::RefreshWorld() const {
  if (!dirty_) return;
  // Applies scale first, then rotation, then translation. Under an unrotated parent at x = 10 with
  // scale 2, a local x of 3 ends up at 10 + 2 * 3 = 16.
  const Mat4 local = glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.f), localScale_);
  if (parent_) {
    localToWorld_ = parent_->LocalToWorld() * local;
    worldRotation_ = glm::normalize(parent_->Rotation() * localRotation_);
    // Multiplied axis by axis, so with a rotated child under an unevenly scaled parent it can
    // differ from the scale within the matrix.
    worldScale_ = parent_->LossyScale() * localScale_;
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldPosition_ = Vec3(localToWorld_[3]);
  dirty_ = false;
}

}  // namespace engine
