#pragma once
// Turns the garage's display stand slowly about its upright axis, so the car on it shows
// every side while the player looks.
#include "engine/core/Behaviour.h"

namespace game {

class StandTurner : public engine::Behaviour {
 public:
  /// Degrees per second.
  float degreesPerSecond = 20.f;

  void Update() override;
};

}  // namespace game
