#pragma once
// A bottle (or cone) standing in a trigger of its own shape: the car passes into it, the
// bottle turns solid, is freed and flies forward.
#include "engine/core/Behaviour.h"

namespace game {

class BottleCollision : public engine::Behaviour {
 public:
  /// One-shot flag.
  bool isHit = false;

  /// Forward impulse on the freed bottle, N·s.
  static constexpr float kForwardImpulse = 100.f;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
