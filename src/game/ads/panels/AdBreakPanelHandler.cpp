/*
 * Adds up unscaled time and opens the ad-break panel once the configured duration is reached. Time
 * only counts while all three flags and the remote ad status allow it. Opening the panel clears
 * AutoAdShow, so counting waits for a reset or a new start.
 */
#include "game/ads/panels/AdBreakPanelHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/ads/RemoteValues.h"

namespace game {

void AdBreakPanelHandler::Awake() {
  if (!Instance) Instance = this;
}

void AdBreakPanelHandler::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AdBreakPanelHandler::Start() { CanShowAd = false; }

void AdBreakPanelHandler::Start_AdBreak_Timer() {
  AutoAdShow = true;
  CanShowAd = true;
  timerStartedAdBreak = true;
  if (RemoteValues::Instance) {
    timeToCompleteAdBreak = RemoteValues::Instance->LoadRemoteValues.AdBreak_Interstitial.AdBreakPanelTimer;
  }
}

// The elapsed time is kept: stopped at 40 s of 60, a later start needs only 20 s more.
void AdBreakPanelHandler::Stop_AdBreak_Timer() {
  AutoAdShow = false;
  CanShowAd = false;
  timerStartedAdBreak = false;
}

// Leaves the other two flags alone, so a reset after a stop does not restart the timer.
void AdBreakPanelHandler::ResetTimerAdBreak() {
  AutoAdShow = true;
  currentTimeAdBreak = 0;
}

void AdBreakPanelHandler::Update() {
  const bool adBreakOn = RemoteValues::Instance && RemoteValues::Instance->LoadRemoteValues.AdBreak_Interstitial.AdStatus;
  if (!timerStartedAdBreak || !AutoAdShow || !CanShowAd || !adBreakOn) return;
  currentTimeAdBreak += engine().time.unscaledDeltaTime;
  if (timeToCompleteAdBreak <= currentTimeAdBreak) {
    AutoAdShow = false;
    currentTimeAdBreak = 0;
    if (AdBreakPanel) AdBreakPanel->SetActive(true);
  }
}

}  // namespace game
