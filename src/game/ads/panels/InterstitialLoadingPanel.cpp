/*
 * Finds the panel through the handler singleton on each call and ignores the request when either
 * is null.
 */
#include "game/ads/panels/InterstitialLoadingPanel.h"

#include "engine/core/SceneObject.h"
#include "game/ads/InterstitialAdHandler.h"

namespace game {

void ShowInterstitialLoadingPanel(bool shown) {
  auto* handler = InterstitialAdHandler::Instance;
  if (handler && handler->InterBreakPanel) handler->InterBreakPanel->SetActive(shown);
}

}  // namespace game
