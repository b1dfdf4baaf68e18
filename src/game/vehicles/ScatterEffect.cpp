/*
 * Poses are worked out from the age and the authored pose instead of being accumulated, so a
 * restart needs only age zero and a fresh Place. Awake must record the poses before Place first
 * moves a piece.
 */
#include "game/vehicles/ScatterEffect.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace game {

void ScatterEffect::Awake() {
  authored_.clear();
  for (engine::Transform* piece : transform.Children()) {
    authored_.push_back({piece->LocalPosition(), piece->LocalScale()});
  }
}

void ScatterEffect::OnEnable() {
  age_ = 0.f;
  Place();
}

void ScatterEffect::Update() {
  age_ += engine().time.deltaTime;
  if (age_ >= lifetime) {
    if (!loop) {
      gameObject.SetActive(false);
      return;
    }
    age_ = 0.f;
  }
  Place();
}

void ScatterEffect::Place() {
  // The smaller count keeps both indexes valid if children were added or removed after Awake.
  const std::size_t n = std::min(authored_.size(), transform.ChildCount());
  for (std::size_t i = 0; i < n; ++i) {
    const engine::Vec3 v = i < velocities.size() ? velocities[i] : engine::Vec3(0.f);
    engine::Transform& piece = transform.GetChild(i);
    piece.SetLocalPosition(authored_[i].position + v * age_ + 0.5f * gravity * age_ * age_);
    piece.SetLocalScale(authored_[i].scale * (1.f + growthPerSecond * age_));
  }
}

}  // namespace game
