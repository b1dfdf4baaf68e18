#pragma once
// The one random generator of a run. Seeded from --seed so that a headless run repeats.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) { Seed(seed); }
  void Seed(std::uint32_t seed) { generator_.seed(seed); }

  /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  /// Float in [0, 1].
  float Value();
  /// Uniform point inside the unit sphere.
  Vec3 InsideUnitSphere();
  /// Uniform point inside the unit circle.
  Vec2 InsideUnitCircle();

 private:
  std::uint32_t Next() { return static_cast<std::uint32_t>(generator_()); }
  std::mt19937 generator_;
};

}  // namespace engine
