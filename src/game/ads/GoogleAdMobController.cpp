/*
 * Connects the ad controller to the first network's SDK and holds what its ad formats share:
 * requests, logging, revenue reports, the delay gate and the clock. Start looks up the services,
 * configures and initializes the SDK, and the completion callback then loads the first full-screen
 * ads. Later, app state changes lead through OnAppStateChanged to OnForeground, which decides
 * whether an ad greets the returning player. The ShowingAd flag keeps that from happening while
 * another ad is up. Without an SDK, Start stops early and logging still works.
 */
#include "game/ads/GoogleAdMobController.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/RemoteValues.h"
#include "platform/ads/LocalClock.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/store/PersistentStore.h"

namespace game {
namespace {

constexpr float kShowingAdHold = 1.f;  // seconds the flag outlives a closed ad

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void GoogleAdMobController::Awake() {
  // The first instance keeps the slot; OnDestroy clears it only for the instance that holds it.
  if (!Instance) Instance = this;
  // The name has to match the string ShowingAdStatus passes to Invoke.
  RegisterInvokable("OffAdNow", [this] { OffAdNow(); });
}

void GoogleAdMobController::OnDestroy() {
  if (sdk_ && appStateListener_) sdk_->RemoveAppStateListener(appStateListener_);
  appStateListener_ = 0;
  if (Instance == this) Instance = nullptr;
}

void GoogleAdMobController::Start() {
  sdk_ = engine().services.Get<platform::FirstNetworkSdk>();
  attribution_ = engine().services.Get<platform::AttributionSdk>();
  localClock_ = engine().services.Get<platform::LocalClock>();
  if (!sdk_) {
    engine::log::Info("Admob: no ad SDK in this run; no ads from the first network");
    return;
  }
  sdk_->SetiOSAppPauseOnBackground(true);
  // Test devices and main-thread events are set before Initialize, so they are in force when ads
  // are first requested.
  sdk_->SetRequestConfiguration({.testDeviceIds = {"SIMULATOR", TestDeviceId}});
  sdk_->SetRaiseAdEventsOnMainThread(true);
  sdk_->Initialize(Guarded([this](const platform::FirstNetworkInitStatus& status) { HandleInitCompleteAction(status); }));
  appStateListener_ = sdk_->AddAppStateListener(Guarded([this](platform::AppState state) { OnAppStateChanged(state); }));
}

void GoogleAdMobController::HandleInitCompleteAction(const platform::FirstNetworkInitStatus&) {
  PrintStatus("Initialization complete.");
  sdk_->ExecuteInUpdate(Guarded([this] {
    PrintStatus("Admob Initialization completed.");
    // The purchase stops interstitial and app-open loads only; rewarded ads are loaded either way.
    if (!AdsRemovedInStore()) {
      RequestAndLoadInterstitialAd();
      RequestAndLoadAppOpenAd();
    }
    RequestAndLoadRewardedAd();
  }));
}

void GoogleAdMobController::ShowingAdStatus() { Invoke("OffAdNow", kShowingAdHold); }

void GoogleAdMobController::OffAdNow() { ShowingAd = false; }

platform::FirstNetworkAdRequest GoogleAdMobController::CreateAdRequest() const {
  return platform::FirstNetworkAdRequest{.keywords = {TargetingKeyword}};
}

void GoogleAdMobController::PrintStatus(const std::string& message) {
  // Captures the text by value, because the SDK may run this after the caller's string is gone.
  // The debug switch is read when the line is written.
  auto write = [message] {
    if (RemoteValues::Instance && RemoteValues::Instance->ShowDebugLogs) engine::log::Info(message);
  };
  // The SDK's executor runs it at the next frame; without an SDK there is no executor,
  // and the line is written at once.
  if (sdk_) {
    sdk_->ExecuteInUpdate(std::move(write));
  } else {
    write();
  }
}

void GoogleAdMobController::AdmobInspector() {
  if (sdk_) sdk_->OpenAdInspector([](const platform::AdFailure*) {});
}

// Amounts arrive in millionths of a currency unit: 2500000 is reported as 2.5. Without an
// attribution service only the log line is written.
void GoogleAdMobController::ReportPaid(const std::string& paidText, const platform::AdPaidValue& value) {
  PrintStatus(paidText + " (currency: " + value.currencyCode + ", value: " + std::to_string(value.valueMicros));
  if (!attribution_) return;
  // Single precision on purpose: the attribution service has always received the amount
  // computed this way, and its revenue reports are compared across versions.
  const float amount = static_cast<float>(value.valueMicros) / 1000000.f;
  attribution_->TrackAdRevenue({.source = "admob_sdk", .revenue = static_cast<double>(amount), .currency = "USD"});
}

void GoogleAdMobController::OnAppStateChanged(platform::AppState state) {
  PrintStatus(std::string("Admob App State is ") + std::string(platform::AppStateName(state)));
  if (state != platform::AppState::Foreground || !sdk_) return;
  sdk_->ExecuteInUpdate(Guarded([this] { OnForeground(); }));
}

void GoogleAdMobController::OnForeground() {
  PrintStatus(std::string("Admob Status of Ad = ") + TrueFalse(ShowingAd));
  if (ShowingAd) {
    PrintStatus("Showing Ad Thats Why Admob App Open Not Shown");
    return;
  }
  auto* remote = RemoteValues::Instance;
  if (!remote || !remote->AppOpenFromBackGroundStatus()) {
    PrintStatus("Admob App Open is Off From Remote Setting.");
    return;
  }
  if (AdsRemovedInStore()) return;
  // The match is exact; any value other than "MAX" takes the app-open branch.
  if (remote->LoadRemoteValues.AppOpen.OnPause_AppOpen.AdType == "MAX") {
    PrintStatus("Showing InterAd in app open");
    ShowInterstitialAd();
  } else {
    ShowAppOpenAd();
  }
}

bool GoogleAdMobController::AdsRemovedInStore() const {
  const auto* store = engine().services.Get<platform::PersistentStore>();
  return store && store->GetInt("RemoveAds") != 0;
}

// Holds ads back only while the delay timer is enabled and neither ShowAdNow nor
// Direct_Interstitial_Call is set. Without RemoteValues the gate is open.
bool GoogleAdMobController::DelayGateCloses() const {
  const auto* remote = RemoteValues::Instance;
  return remote && remote->LoadRemoteValues.DelayAds_Work.DelayTimer && !remote->ShowAdNow &&
         !remote->Direct_Interstitial_Call;
}

// Starts a new waiting period, but only once ShowAdNow has opened the gate; a direct call alone
// leaves the count and both flags as they are.
void GoogleAdMobController::ResetDelayGate() {
  auto* remote = RemoteValues::Instance;
  if (!remote || !remote->LoadRemoteValues.DelayAds_Work.DelayTimer || !remote->ShowAdNow) return;
  remote->ShowAdNow = false;
  remote->currentTimeDelayAdTimer = 0;
  remote->Direct_Interstitial_Call = false;
}

// Falls back to the system clock, so app-open expiry still works in a run without a clock service.
GoogleAdMobController::LocalTime GoogleAdMobController::Now() const {
  return localClock_ ? localClock_->Now() : std::chrono::system_clock::now();
}

}  // namespace game
