#pragma once
// Starts the game-analytics SDK: binds the engine's SDK to GameAnalytics when created and
// initialises it when the behaviour starts. The catalogue and the ad adapters then call
// GameAnalytics directly.
#include "engine/core/Behaviour.h"

namespace game {

class GAEvents : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Sends the design event "GA Is Working Properly", to see the SDK work end to end.
  void EventTest();

 private:
  bool bound_ = false;
};

}  // namespace game
