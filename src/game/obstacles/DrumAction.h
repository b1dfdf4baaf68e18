#pragma once
// A drum rolling back and forth across the road on a path. A car that hits it knocks it
// high into the air: the path stops, the drum is freed and thrown straight up, and its
// rolling shell (the first child) stops spinning.
#include "engine/core/Behaviour.h"

namespace game {

class PathTween;

class DrumAction : public engine::Behaviour {
 public:
  /// The path animation that rolls the drum.
  PathTween* pathTween = nullptr;
  /// One-shot flag.
  bool isCollision = false;

  /// Impulse straight up on a hit, N·s.
  static constexpr float kKnockUpImpulse = 10000.f;

  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
