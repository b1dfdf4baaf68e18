#pragma once
// Shows or hides the interstitial loading panel of the registered InterstitialAdHandler;
// a scene without a handler simply has no panel to show.

namespace game {

void ShowInterstitialLoadingPanel(bool shown);

}  // namespace game
