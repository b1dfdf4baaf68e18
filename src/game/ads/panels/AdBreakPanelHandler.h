#pragma once
// Schedules the ad break during free play: after the configured play time (real seconds,
// so a paused game still reaches its break) it shows the ad-break panel, whose own
// countdown then asks for the interstitial and re-arms this timer.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class AdBreakPanelHandler : public engine::Behaviour {
 public:
  static inline AdBreakPanelHandler* Instance = nullptr;

  float timeToCompleteAdBreak = 0;
  bool AutoAdShow = false;
  bool CanShowAd = false;
  float currentTimeAdBreak = 0;
  bool timerStartedAdBreak = false;
  /// The ad-break panel; set with the scene object.
  engine::SceneObject* AdBreakPanel = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Start_AdBreak_Timer();
  void Stop_AdBreak_Timer();
  void ResetTimerAdBreak();
};

}  // namespace game
