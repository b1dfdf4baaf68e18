#pragma once
// The ad-break panel's countdown: whole seconds left and a bar, in game time (a paused
// game holds the count), then the ad-break interstitial.
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AdBreakHandler : public engine::Behaviour {
 public:
  engine::Image* FillerImage = nullptr;
  engine::Text* TimerCountNumber = nullptr;
  float timeToComplete = 0;
  bool showAd = true;
  float currentTime = 0;
  bool timerStarted = false;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
