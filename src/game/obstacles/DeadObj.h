#pragma once
// Gives its object a fixed lifetime: it is destroyed `destroyTime` seconds after it starts.
#include "engine/core/Behaviour.h"

namespace game {

class DeadObj : public engine::Behaviour {
 public:
  /// Lifetime in seconds.
  float destroyTime = 10.f;

  void Awake() override;
  void Start() override;
  /// The delayed "Dead": destroys the object.
  void Dead();
};

}  // namespace game
