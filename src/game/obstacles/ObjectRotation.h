#pragma once
// Spins its object about its own axes at a steady rate (fan blades, a drum's rolling
// shell, a spinning sign), in every physics tick.
#include "engine/core/Behaviour.h"

namespace game {

class ObjectRotation : public engine::Behaviour {
 public:
  bool X = false;
  bool Y = false;
  bool Z = false;
  /// Degrees per second about each enabled axis.
  float roationSpeed = 90.f;

  void FixedUpdate() override;
};

}  // namespace game
