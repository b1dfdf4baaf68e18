#pragma once
// A fixed hurdle (a kerb, a low rail) that only buzzes the phone the first time a car
// hits it harder than a brush; the hurdle itself does not move.
#include "engine/core/Behaviour.h"

namespace game {

class HurdleCollision : public engine::Behaviour {
 public:
  /// One-shot flag.
  bool isHit = false;

  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
