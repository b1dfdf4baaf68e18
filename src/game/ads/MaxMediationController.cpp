/*
 * Brings the mediation SDK up in stages and runs its banner and square-banner views. Start hooks
 * the ready callback and initialises the SDK; once it is ready the consent answer is passed on,
 * and a delayed call creates the views and starts the full-screen ads. SDK events come back
 * through guarded callbacks that log, track the banner's load state and hand paid impressions to
 * ReportRevenue. A null sdk_ means a run without mediation: the show and hide calls test for it,
 * while the Initialize methods rely on CallMaxAfterDelay having done so.
 */
#include "game/ads/MaxMediationController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/InterstitialAdHandler.h"
#include "game/ads/RemoteValues.h"
#include "game/ads/consent/MediationConsent.h"
#include "platform/analytics/MainAnalyticsSdk.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/store/PersistentStore.h"

namespace game {
namespace {

constexpr float kViewsAfterInit = 2.f;  // seconds between the SDK's ready and the first loads
// Caps the retry wait at 2^6 = 64 s, however long a run of failures gets.
constexpr int kLongestBackoffExponent = 6;

// The cast goes by number, so both enums must list the same anchors in the same order; reordering
// one would silently move the view.
platform::ScreenAnchor AnchorOf(MRECBannerPosition position) {
  return static_cast<platform::ScreenAnchor>(static_cast<int>(position));
}

}  // namespace

// One failure waits 2 s, three wait 8 s, and nine are cut to exponent 6 and wait 64 s. A count of
// 0 would give 1 s, but the load-failure handlers raise their counter before asking.
float MaxMediationController::RetryDelay(int failures) {
  return std::pow(2.f, static_cast<float>(std::min(kLongestBackoffExponent, failures)));
}

void MaxMediationController::Awake() {
  // Invoke finds these by name, so each string must match the one passed to Invoke, and they must
  // be registered before the first delayed call.
  RegisterInvokable("CallMaxAfterDelay", [this] { CallMaxAfterDelay(); });
  RegisterInvokable("LoadInterstitial", [this] { LoadInterstitial(); });
  RegisterInvokable("LoadRewardedAd", [this] { LoadRewardedAd(); });
}

void MaxMediationController::OnDestroy() {
  // The SDK outlives this adapter in tests; its callbacks must not reach a freed object.
  if (!sdk_) return;
  for (auto format : {platform::AdFormat::Banner, platform::AdFormat::MediumRectangle, platform::AdFormat::Interstitial,
                      platform::AdFormat::Rewarded}) {
    sdk_->Events(format) = {};
  }
  sdk_->SetOnSdkInitialized(nullptr);
}

void MaxMediationController::Start() {
  sdk_ = engine().services.Get<platform::MediationSdk>();
  attribution_ = engine().services.Get<platform::AttributionSdk>();
  mainAnalytics_ = engine().services.Get<platform::MainAnalyticsSdk>();
  if (!sdk_) {
    engine::log::Info("MAX: no mediation SDK in this run; no ads from the mediation network");
    return;
  }
  // The callback goes in before InitializeSdk so that a quick ready signal is not missed; the key
  // also has to be set by then.
  sdk_->SetOnSdkInitialized(Guarded([this] { OnSdkInitialized(); }));
  sdk_->SetSdkKey(MaxSdkKey);
  sdk_->InitializeSdk();
}

void MaxMediationController::OnSdkInitialized() {
  PrintStatus("MAX SDK Initialized");
  // The player's own answer where one was needed, not a blanket yes.
  sdk_->SetHasUserConsent(MediationConsentAtStart(engine()));
  // Consent has been passed on by now, ahead of the first ad request.
  Invoke("CallMaxAfterDelay", kViewsAfterInit);
}

void MaxMediationController::CallMaxAfterDelay() {
  if (!sdk_) return;
  // Ad removal drops the banners, interstitials and square banners. Rewarded ads still load, since
  // the player chooses to watch them.
  if (!AdsRemovedInStore()) {
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeMRecAds();
  }
  InitializeRewardedAds();
}

void MaxMediationController::PrintStatus(const std::string& message) {
  if (RemoteValues::Instance && RemoteValues::Instance->ShowDebugLogs) engine::log::Info(message);
}

// Reads the store on each call, so a change counts from the next show or hide. With no store the
// answer is false and ads stay on.
bool MaxMediationController::AdsRemovedInStore() const {
  const auto* store = engine().services.Get<platform::PersistentStore>();
  return store && store->GetInt("RemoveAds") != 0;
}

void MaxMediationController::Show_MAX_Banner(platform::ScreenAnchor position) {
  if (AdsRemovedInStore() || !sdk_) return;
  // CreateBanner placed the view at BottomCenter, so it is moved before it is shown rather than
  // jumping afterwards.
  sdk_->UpdateBannerPosition(BannerAdUnitId, position);
  if (position == platform::ScreenAnchor::TopCenter || position == platform::ScreenAnchor::BottomCenter) {
    sdk_->SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "true");
  }
  isBannerShowing = true;
  sdk_->ShowBanner(BannerAdUnitId);
}

void MaxMediationController::Hide_MAX_Banner() {
  // The isBannerShowing test makes a repeated hide do nothing.
  if (AdsRemovedInStore() || !isBannerShowing || !sdk_) return;
  isBannerShowing = false;
  sdk_->HideBanner(BannerAdUnitId);
}

void MaxMediationController::ShowMaxSqaureBanner(platform::ScreenAnchor position) {
  if (AdsRemovedInStore() || !sdk_) return;
  sdk_->UpdateMRecPosition(MRecAdUnitId, position);
  sdk_->ShowMRec(MRecAdUnitId);
}

void MaxMediationController::HideMaxSqaureBanner() {
  if (AdsRemovedInStore() || !sdk_) return;
  sdk_->HideMRec(MRecAdUnitId);
}

void MaxMediationController::ToggleBannerVisibility() { isBannerShowing = !isBannerShowing; }

void MaxMediationController::ToggleMRecVisibility() { isMRecShowing = !isMRecShowing; }

void MaxMediationController::Show_Max_Debugger() {
  if (sdk_) sdk_->ShowMediationDebugger();
}

void MaxMediationController::InitializeBannerAds() {
  sdk_->CreateBanner(BannerAdUnitId, platform::ScreenAnchor::BottomCenter);
  // Taken by reference, so the handlers land in the SDK's own event set, the one OnDestroy
  // empties.
  auto& events = sdk_->Events(platform::AdFormat::Banner);
  events.OnAdLoadedEvent = Guarded([this](const std::string&, const platform::MediationAdInfo&) {
    PrintStatus("MAX Banner ad loaded");
    BannerLoaded = true;
  });
  events.OnAdLoadFailedEvent = Guarded([this](const std::string&, const platform::MediationErrorInfo& error) {
    PrintStatus("MAX Banner ad failed to load with error code: " + std::string(platform::MediationErrorCodeName(error.Code)));
    BannerLoaded = false;
  });
  events.OnAdClickedEvent = Guarded([this](const std::string&, const platform::MediationAdInfo&) { PrintStatus("MAX Banner ad clicked"); });
  events.OnAdRevenuePaidEvent = Guarded([this](const std::string&, const platform::MediationAdInfo& info) {
    PrintStatus("MAX Banner ad revenue paid");
    ReportRevenue(info);
  });
}

void MaxMediationController::InitializeMRecAds() {
  sdk_->CreateMRec(MRecAdUnitId, AnchorOf(MREC_Banner_Pos));
  auto& events = sdk_->Events(platform::AdFormat::MediumRectangle);
  events.OnAdLoadedEvent = Guarded([this](const std::string&, const platform::MediationAdInfo&) { PrintStatus("MAX MRec ad loaded"); });
  events.OnAdLoadFailedEvent = Guarded([this](const std::string&, const platform::MediationErrorInfo& error) {
    PrintStatus("MAX MRec ad failed to load with error code: " + std::string(platform::MediationErrorCodeName(error.Code)));
  });
  events.OnAdClickedEvent = Guarded([this](const std::string&, const platform::MediationAdInfo&) { PrintStatus("MAX MRec ad clicked"); });
  events.OnAdRevenuePaidEvent = Guarded([this](const std::string&, const platform::MediationAdInfo& info) {
    PrintStatus("MAX MRec ad revenue paid");
    ReportRevenue(info);
  });
}

// Sends one paid impression to both reporting SDKs, skipping whichever is absent. Analytics gets
// the same parameters under two event names, so a revenue total must count just one of them.
void MaxMediationController::ReportRevenue(const platform::MediationAdInfo& info) {
  const std::vector<platform::AnalyticsParameter> parameters = {
      {"ad_platform", std::string("AppLovin")}, {"ad_source", info.NetworkName},
      {"ad_unit_name", info.AdUnitIdentifier},  {"ad_format", info.AdFormat},
      {"value", info.Revenue},                  {"currency", std::string("USD")},
  };
  if (mainAnalytics_) {
    mainAnalytics_->LogEvent("ad_impression", parameters);
    mainAnalytics_->LogEvent("paid_ad_impression", parameters);
  }
  if (attribution_) {
    // The unit joins format and id: a format of "BANNER" with the default banner unit gives
    // "BANNER_3f9c2a7e51d08b64".
    attribution_->TrackAdRevenue({.source = "applovin_max_sdk",
                                  .revenue = info.Revenue,
                                  .currency = "USD",
                                  .adRevenueNetwork = info.NetworkName,
                                  .adRevenueUnit = info.AdFormat + "_" + info.AdUnitIdentifier});
  }
}

void MaxMediationController::HideInterBreakPanel() {
  if (auto* handler = InterstitialAdHandler::Instance; handler && handler->InterBreakPanel) {
    handler->InterBreakPanel->SetActive(false);
  }
}

}  // namespace game
