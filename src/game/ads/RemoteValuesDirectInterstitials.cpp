// Interstitials outside the placement records: the direct ones, which pass the adapters'
// delay gate and wait in game time, and the three restart interstitials, which are set up
// under the rewarded records and report the rewarded formats.
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"
#include "game/ads/panels/InterstitialLoadingPanel.h"
#include "game/analytics/AppMatricaEvents.h"

namespace game {

using Format = AppMatricaEvents::AdFormat;

// Invoke finds the delayed calls by these names, so they must match the texts passed to
// ShowDirectInterstitial letter for letter, and this has to run before the first direct
// interstitial is requested.
void RemoteValues::RegisterAdCalls() {
  RegisterInvokable("ShowDirectAdmob_AdNow", [this] { ShowDirectAdmob_AdNow(); });
  RegisterInvokable("ShowDirectMax_AdNow", [this] { ShowDirectMax_AdNow(); });
}

// The gate comes first, so a refused request sets no flag and opens no panel.
// Direct_Interstitial_Call has to be set before the delayed call runs, since the adapters' delay
// gate depends on it at the show.
void RemoteValues::ShowDirectInterstitial(const char* delayedCall) {
  if (!InterstitialAllowed(InterstitialPath::Direct)) return;
  Direct_Interstitial_Call = true;
  ShowInterstitialLoadingPanel(true);
  // TimeAfterShowAd is shared with the placements: Call_Interstitial_Ad sets it to 0 when its
  // panel is switched off, and this wait then uses that value too.
  Invoke(delayedCall, TimeAfterShowAd);
}

// The text argument is ignored; the registered name alone decides which network shows.
void RemoteValues::Show_Admob_Direct_Interstitial(const std::string&) { ShowDirectInterstitial("ShowDirectAdmob_AdNow"); }
void RemoteValues::Show_Max_Direct_Interstitial(const std::string&) { ShowDirectInterstitial("ShowDirectMax_AdNow"); }

// This runs after the wait and does not ask for the RAM verdict again, unlike
// ShowInterstitialAfterWait. The event is sent even without an adapter.
void RemoteValues::ShowDirectAdmob_AdNow() {
  if (AdmobManager) AdmobManager->ShowInterstitialAd();
  AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::Admob_Interstitial, "_Admob_Direct_Interstitial");
}

void RemoteValues::ShowDirectMax_AdNow() {
  if (MAXManager) MAXManager->ShowInterstitial();
  AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::Max_Interstitial, "_Max_Direct_Interstitial");
}

// There is no loading panel and no wait on this path: once allowed, the ad is requested within the
// same call. A record with AdType "Admob" shows that network's interstitial and logs it as
// Admob_Rewarded.
void RemoteValues::RestartInterstitial(const PlacementRecord& record, const char* placementName) {
  if (!InterstitialAllowed(InterstitialPath::Restart, record.AdStatus)) return;
  InterstitialOn(record.AdType, Format::Admob_Rewarded, Format::Max_Rewarded, placementName);
}

// The record is named Rewarded but the event name says Interstitial, so the event's name still
// shows what kind of ad was requested.
void RemoteValues::GameCompleteRestart_Interstitial_Ad() {
  RestartInterstitial(LoadRemoteValues.Rewarded.GameCompleteRestart_Rewarded, "GameCompleteRestart_Interstitial");
}
void RemoteValues::GameFailedRestart_Interstitial_Ad() {
  RestartInterstitial(LoadRemoteValues.Rewarded.GameFailedRestart_Rewarded, "GameFailedRestart_Interstitial");
}
void RemoteValues::PauseRestart_Interstitial_Ad() {
  RestartInterstitial(LoadRemoteValues.Rewarded.PauseRestart_Rewarded, "PauseRestart_Interstitial");
}

}  // namespace game
