/*
 * Runs a countdown on the ad-break panel, then asks RemoteValues for the interstitial and
 * deactivates the panel. OnEnable loads the duration, Update advances the count, and OnDisable
 * puts the count, the bar and showAd back for the next opening.
 */
#include "game/ads/panels/AdBreakHandler.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/RemoteValues.h"

namespace game {

void AdBreakHandler::OnEnable() {
  timerStarted = true;
  if (RemoteValues::Instance) timeToComplete = RemoteValues::Instance->LoadRemoteValues.AdBreak_Interstitial.AdBreakAdTimer;
  if (TimerCountNumber) TimerCountNumber->text = std::to_string(static_cast<int>(timeToComplete));
}

void AdBreakHandler::Update() {
  if (!timerStarted || !showAd) return;
  const float frame = engine().time.deltaTime;
  currentTime += frame;
  // Whole seconds each side, so 5 s reads 5, 4, 3, 2, 1 and never 0.
  const int left = static_cast<int>(timeToComplete) - static_cast<int>(currentTime);
  if (TimerCountNumber) TimerCountNumber->text = std::to_string(left);
  // Each frame takes its share off the bar: with 5 s in total, a 0.05 s frame removes 0.01.
  if (FillerImage && timeToComplete > 0) FillerImage->SetFillAmount(FillerImage->FillAmount() - frame / timeToComplete);
  if (currentTime >= timeToComplete) {
    // Blocks a second request until OnDisable sets the flag again.
    showAd = false;
    currentTime = 0;
    if (RemoteValues::Instance) RemoteValues::Instance->ShowAdBreakInterstitial_Ad();
    gameObject.SetActive(false);
  }
}

void AdBreakHandler::OnDisable() {
  showAd = true;
  currentTime = 0;
  if (FillerImage) FillerImage->SetFillAmount(1.f);
}

}  // namespace game
