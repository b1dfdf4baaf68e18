/*
 * Evaluates the tween curves: EaseValue clamps the progress, then picks the formula for the chosen
 * ease.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

namespace engine {
namespace {

float OutBack(float t) {
  // The usual overshoot constant: about 10 % past the target at t ≈ 0.6.
  constexpr float c1 = 1.70158f;
  constexpr float c3 = c1 + 1.f;
  const float u = t - 1.f;
  return 1.f + c3 * u * u * u + c1 * u * u;
}

// Four parabola pieces share one steepness and meet at 1: t = 0.5 falls in the second, shifts to
// about -0.045 and gives about 0.766.
float OutBounce(float t) {
  constexpr float n1 = 7.5625f;
  constexpr float d1 = 2.75f;
  if (t < 1.f / d1) return n1 * t * t;
  if (t < 2.f / d1) {
    t -= 1.5f / d1;
    return n1 * t * t + 0.75f;
  }
  if (t < 2.5f / d1) {
    t -= 2.25f / d1;
    return n1 * t * t + 0.9375f;
  }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutBack: return t >= 1.f ? 1.f : OutBack(t);
    // Returning 1 outright keeps rounding in the last piece from missing the target.
    case Ease::OutBounce: return t >= 1.f ? 1.f : OutBounce(t);
    case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
  }
  return t;
}

}  // namespace engine
