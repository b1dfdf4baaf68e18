// Interstitial placements: the record, the RAM gate, the two timers, the loading panel and
// then, after a short wait in real time, the network the record names.
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"
#include "game/ads/panels/InterstitialLoadingPanel.h"
#include "game/analytics/AppMatricaEvents.h"

namespace game {
namespace {
// StartRoutine and StopRoutine both find the routine by this name, so the two calls must keep
// using the same constant.
constexpr const char* kShowRoutine = "Show_Intersitital_Ad_Now";
}  // namespace

using Format = AppMatricaEvents::AdFormat;

// Only the record's own switch is tested here; the RAM gate and the timers follow in
// Call_Interstitial_Ad. An inactive record therefore causes no RAM reading and leaves a pending
// request alone.
void RemoteValues::InterstitialPlacement(const PlacementRecord& record, const char* placementName) {
  if (record.AdStatus) Call_Interstitial_Ad(record.AdType, placementName);
}

void RemoteValues::MainMenuPlay_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.MainMenuPlay_Interstitial, "MainMenuPlay_Interstitial");
}
void RemoteValues::PauseButton_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.PauseButton_Interstitial, "PauseButton_Interstitial");
}
void RemoteValues::PauseHome_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.PauseHome_Interstitial, "PauseHome_Interstitial");
}
// The method says GameOverStart, while the record and the event both say GameOverScreen; look for
// that name in the document and in the events.
void RemoteValues::GameOverStart_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.GameOverScreen_Interstitial, "GameOverScreen_Interstitial");
}
void RemoteValues::GameOverHome_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.GameOverHome_Interstitial, "GameOverHome_Interstitial");
}
void RemoteValues::GarageSelection_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.GarageSelection_Interstitial, "GarageSelection_Interstitial");
}
void RemoteValues::ModeSelection_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.ModeSelection_Interstitial, "ModeSelection_Interstitial");
}
void RemoteValues::LevelSelection_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.LevelSelection_Interstitial, "LevelSelection_Interstitial");
}
void RemoteValues::EnvironmentSelection_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.EnvironmentSelection_Interstitial,
                        "EnvironmentSelection_Interstitial");
}
void RemoteValues::CharacterSelection_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.CharacterSelection_Interstitial,
                        "CharacterSelection_Interstitial");
}
void RemoteValues::Back_LevelToMode_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.Back_LevelToMode_Interstitial, "Back_LevelToMode_Interstitial");
}
void RemoteValues::Back_ModeToGarage_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.Back_ModeToGarage_Interstitial,
                        "Back_ModeToGarage_Interstitial");
}
void RemoteValues::Back_GarageToMainMenu_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.Back_GarageToMainMenu_Interstitial,
                        "Back_GarageToMainMenu_Interstitial");
}
void RemoteValues::ExitButton_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.ExitButton_Interstitial, "ExitButton_Interstitial");
}
void RemoteValues::GameOverNext_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.GameOverNext_Interstitial, "GameOverNext_Interstitial");
}
void RemoteValues::GameOverNextToGarage_Interstitial_Ad() {
  InterstitialPlacement(LoadRemoteValues.Interstitial.GameOverNextToGarage_Interstitial,
                        "GameOverNextToGarage_Interstitial");
}
// The text argument is ignored, so every caller reports the same event name, "_DC_Interstitial".
// The rewarded counterpart does use its caller's name.
void RemoteValues::DirectControlled_Interstitial_Ad(const std::string&) {
  InterstitialPlacement(LoadRemoteValues.Interstitial.DirectControlled_Interstitial, "_DC_Interstitial");
}

// The network and the placement name are kept in members because the routine reads them only after
// its wait. A refused request returns before writing them, so it cannot change one that is already
// waiting.
void RemoteValues::Call_Interstitial_Ad(const std::string& Adtype, const std::string& PlacementName) {
  if (!InterstitialAllowed(InterstitialPath::Placement)) return;
  Intersitital_Adtype = Adtype;
  Intersitital_PlacementName = PlacementName;
  // The wait goes with the loading panel; with the panel off it is cut to 0 so the player is not
  // held up with nothing on screen. This must happen before the routine starts, because the
  // routine reads TimeAfterShowAd for its wait.
  if (!ShowIntersititalPanel) TimeAfterShowAd = 0;
  Show_Intersitital_Ad_Now();
  ShowInterstitialLoadingPanel(ShowIntersititalPanel);
}

// Starting the routine does not wait for the ad: the caller goes on, and the show happens when the
// routine resumes.
void RemoteValues::Show_Intersitital_Ad_Now() { StartRoutine(kShowRoutine, ShowInterstitialAfterWait()); }

// The wait counts real seconds, so a stopped game clock, as a pause screen may have, does not hold
// the ad back. The RAM verdict is tested again afterwards because it may have changed during the
// wait; if it is bad, no ad is requested and no event is sent.
engine::Routine RemoteValues::ShowInterstitialAfterWait() {
  co_await engine::RealSeconds{TimeAfterShowAd};
  // The latest request wins: a second one during the wait overwrote the pending values.
  if (LastRamOk()) {
    if (Intersitital_Adtype == "TimerAd") Show_Timer_Interstitial();
    else InterstitialOn(Intersitital_Adtype, Format::Admob_Interstitial, Format::Max_Interstitial,
                        Intersitital_PlacementName);
  }
  StopRoutine(kShowRoutine);
}

// The placements and the restart interstitials share this step. The network text alone picks the
// adapter, and the two formats only change what the event says: placements pass the interstitial
// formats, restarts the rewarded ones. The match is exact, so "Admob" goes to the first network
// while "admob", "MAX" or an empty text goes to mediation.
void RemoteValues::InterstitialOn(const std::string& network, AppMatricaEvents::AdFormat admobFormat,
                                  AppMatricaEvents::AdFormat maxFormat, const std::string& placementName) {
  // The event reports the request: it is sent even when the adapter then has no ad.
  if (network == "Admob") {
    // A missing adapter skips the show but not the event, and the other network is not tried in
    // its place.
    if (AdmobManager) AdmobManager->ShowInterstitialAd();
    AppMatricaEvents::Log_AppMatrica_Ad_Event(admobFormat, placementName);
  } else {
    if (MAXManager) MAXManager->ShowInterstitial();
    AppMatricaEvents::Log_AppMatrica_Ad_Event(maxFormat, placementName);
  }
}

void RemoteValues::Show_Timer_Interstitial() {}

}  // namespace game
