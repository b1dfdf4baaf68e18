#pragma once
// Debris: a broken obstacle whose direct children are the pieces. When it starts, every
// piece is shoved forward and blown apart from the debris' own position; after 5 s the
// pieces shrink away over 2 s and the debris is gone, 7 s after it appeared.
#include "engine/core/Behaviour.h"

namespace game {

class HurdelDestroy : public engine::Behaviour {
 public:
  /// Forward impulse on each piece, N·s.
  float ForceStrength = 50.f;
  /// Explosion impulse, N·s at the centre.
  float MaxForce = 200.f;
  /// Explosion radius, m.
  float Radius = 3.f;
  /// Explosion lift, m.
  float upwardModifier = 1.f;

  static constexpr float kScaleDownAfter = 5.f;
  static constexpr float kShrinkSeconds = 2.f;

  void Awake() override;
  void Start() override;
  /// The delayed "ScaleDown": every piece shrinks to nothing; then the debris goes.
  void ScaleDown();
};

}  // namespace game
