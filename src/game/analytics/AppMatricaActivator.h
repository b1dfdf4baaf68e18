#pragma once
// Starts the report analytics SDK for the game: the SDK's own component, placed once on
// the object that lives for the whole run. It binds the engine's report SDK to AppMatrica
// and lets go of it when destroyed.
#include "engine/core/Behaviour.h"

namespace game {

class AppMatricaActivator : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool bound_ = false;
};

}  // namespace game
