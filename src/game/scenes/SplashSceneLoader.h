#pragma once
// The splash scene's one job for now: hand over to the gameplay scene once the progress
// store has started.
#include "engine/core/Behaviour.h"

namespace game {

class SplashSceneLoader : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
