/*
 * Drains a fill bar on the loading panel and deactivates the panel once the configured time has
 * passed. OnEnable starts the count with the remote duration, and OnDisable rewinds the count and
 * refills the bar.
 */
#include "game/ads/panels/InterstitialPanelHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ads/RemoteValues.h"

namespace game {

void InterstitialPanelHandler::OnEnable() {
  timerStarted = true;
  if (RemoteValues::Instance) {
    timeToComplete = RemoteValues::Instance->LoadRemoteValues.Interstitial_LoadingPanel.Interstitial_AdTimer;
  }
}

void InterstitialPanelHandler::Update() {
  if (!timerStarted || !showAd) return;
  const float frame = engine().time.unscaledDeltaTime;
  currentTime += frame;
  // A zero-length countdown has no bar to run; it only ends.
  if (FillerImage && timeToComplete > 0) FillerImage->SetFillAmount(FillerImage->FillAmount() - frame / timeToComplete);
  if (currentTime >= timeToComplete) {
    showAd = false;
    currentTime = 0;
    gameObject.SetActive(false);
  }
}

void InterstitialPanelHandler::OnDisable() {
  timerStarted = false;
  // Update leaves this false when the bar ends, and without the reset the next opening would never
  // count.
  showAd = true;
  currentTime = 0;
  if (FillerImage) FillerImage->SetFillAmount(1.f);
}

}  // namespace game
