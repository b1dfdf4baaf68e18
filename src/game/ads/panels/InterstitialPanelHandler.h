#pragma once
// The loading panel's fill bar: it empties over the configured time in real seconds (a
// paused game must not hold the panel up) and then hides the panel. The interstitial is
// asked for a little before the bar ends, so the ad replaces the panel.
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
}

namespace game {

class InterstitialPanelHandler : public engine::Behaviour {
 public:
  engine::Image* FillerImage = nullptr;
  float timeToComplete = 0;
  bool showAd = true;
  float currentTime = 0;
  bool timerStarted = false;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
