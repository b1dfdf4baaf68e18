/*
 * Places an object on a polyline from its elapsed time alone, so PositionAt can be asked about any
 * moment without moving anything.
 */
#include "game/obstacles/PathTween.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace game {

void PathTween::Kill() { alive_ = false; }

engine::Vec3 PathTween::PositionAt(float seconds) const {
  if (points.empty()) return transform.LocalPosition();
  if (points.size() == 1 || duration <= 0.f) return points.front();
  // Ping-pong: 0 → 1 over one duration, then back to 0 over the next.
  const float phase = std::fmod(std::max(0.f, seconds), 2.f * duration) / duration;
  // With duration 2, second 3 gives phase 1.5 and along 0.5, halfway on the return.
  const float along = phase <= 1.f ? phase : 2.f - phase;
  const float scaled = along * static_cast<float>(points.size() - 1);
  // At the far end scaled equals size − 1; the clamp keeps segment + 1 inside the list.
  const std::size_t segment = std::min(static_cast<std::size_t>(scaled), points.size() - 2);
  return engine::math::Lerp(points[segment], points[segment + 1], scaled - static_cast<float>(segment));
}

void PathTween::Start() {
  elapsed_ = startOffset;
  if (alive_) transform.SetLocalPosition(PositionAt(elapsed_));
}

void PathTween::Update() {
  if (!alive_) return;
  elapsed_ += engine().time.deltaTime;
  transform.SetLocalPosition(PositionAt(elapsed_));
}

}  // namespace game
