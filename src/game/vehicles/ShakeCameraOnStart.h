#pragma once
// Shakes the chase camera once, when its object comes into the scene: the bomb's wreck
// carries it, so the blast is felt as well as seen.
#include "engine/core/Behaviour.h"

namespace game {

class ShakeCameraOnStart : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
