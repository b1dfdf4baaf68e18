// The ad break of free play: switched on and off by the mode that wants it; the panel
// handlers count down and come back here for the interstitial.
#include "game/ads/RemoteValues.h"
#include "game/ads/panels/AdBreakPanelHandler.h"
#include "game/analytics/AppMatricaEvents.h"

namespace game {

using Format = AppMatricaEvents::AdFormat;

void RemoteValues::Start_FreeMode_RandomAdBreak() {
  if (!InterstitialAllowed(InterstitialPath::AdBreak, LoadRemoteValues.AdBreak_Interstitial.AdStatus)) return;
  if (AdBreakPanelHandler::Instance) AdBreakPanelHandler::Instance->Start_AdBreak_Timer();
}

void RemoteValues::Stop_FreeMode_RandomAdBreak() {
  if (AdBreakPanelHandler::Instance) AdBreakPanelHandler::Instance->Stop_AdBreak_Timer();
}

void RemoteValues::ShowAdBreakInterstitial_Ad() {
  const auto& adBreak = LoadRemoteValues.AdBreak_Interstitial;
  // Switched off meanwhile: the break stays disarmed.
  if (!adBreak.AdStatus) return;
  if (InterstitialAllowed(InterstitialPath::AdBreak) && adBreak.AdType != "TimerAd") {
    InterstitialOn(adBreak.AdType, Format::Admob_Interstitial, Format::Max_Interstitial, "AdBreak_Interstitial");
  }
  if (AdBreakPanelHandler::Instance) AdBreakPanelHandler::Instance->ResetTimerAdBreak();
}

}  // namespace game
