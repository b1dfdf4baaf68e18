#pragma once
// The mediation network's adapter ("MAX"). It starts the mediation SDK, creates one banner
// and one square-banner (MREC) view, keeps one interstitial and one rewarded ad loading in
// the background with a capped back-off, shows them on request and falls back to the first
// network when its own is not ready, and reports every paid impression to the main
// analytics SDK and to the attribution SDK. It shares the first network's ShowingAd flag.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/ads/AdReward.h"
#include "platform/ads/MediationSdk.h"

namespace platform {
class AttributionSdk;
class MainAnalyticsSdk;
}  // namespace platform

namespace game {

/// Where the square-banner view is created; maps one to one onto the SDK's anchors.
enum class MRECBannerPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

class MaxMediationController : public engine::Behaviour {
 public:
  /// Build settings: the SDK key and the units used until a configuration names others.
  std::string MaxSdkKey = "pR7dQm2xVb9KcL4nZt6WsY1hJf3GaE8uXo5MiN0rTq-Dk_lBe7SvHw2CpUg9AyFz4jRn6Lx1Od3KmQs8VtPb5W";
  std::string BannerAdUnitId = "3f9c2a7e51d08b64";
  std::string InterstitialAdUnitId = "a1e47c90b3f265d8";
  std::string RewardedAdUnitId = "7d03b5e9c12a4f86";
  std::string MRecAdUnitId = "c58e1f2d947b06a3";
  MRECBannerPosition MREC_Banner_Pos = MRECBannerPosition::Centered;

  /// The reward for the mediation rewarded ad shown next; paid at most once.
  AdReward RewardedCallBack;
  bool isBannerShowing = false;
  bool isMRecShowing = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  /// The banner view has an ad and its last load did not fail.
  bool BannerLoaded = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show_MAX_Banner(platform::ScreenAnchor position);
  void Hide_MAX_Banner();
  void ShowMaxSqaureBanner(platform::ScreenAnchor position);
  void HideMaxSqaureBanner();
  /// Shows the mediation interstitial, or the first network's; honours the delay-ads gate.
  void ShowInterstitial();
  void LoadInterstitial();
  /// Keeps `callback` as the reward; shows the mediation rewarded ad, or the first
  /// network's with the same reward.
  void ShowRewardedAd(AdReward callback);
  void LoadRewardedAd();
  /// Creates the views and starts the first loads, 2 s after the SDK is ready.
  void CallMaxAfterDelay();
  void Show_Max_Debugger();
  void ToggleBannerVisibility();
  void ToggleMRecVisibility();
  void PrintStatus(const std::string& message);

  /// The seconds the next retry waits after `failures` loads failed in a row: 2^min(6, n).
  static float RetryDelay(int failures);

 private:
  void OnSdkInitialized();
  void InitializeBannerAds();
  void InitializeInterstitialAds();
  void InitializeMRecAds();
  void InitializeRewardedAds();
  void SubscribeInterstitialShowEvents(platform::MediationAdEvents& events);
  void SubscribeRewardedShowEvents(platform::MediationAdEvents& events);
  void ReportRevenue(const platform::MediationAdInfo& info);
  void HideInterBreakPanel();
  bool AdsRemovedInStore() const;

  platform::MediationSdk* sdk_ = nullptr;
  platform::AttributionSdk* attribution_ = nullptr;
  platform::MainAnalyticsSdk* mainAnalytics_ = nullptr;
};

}  // namespace game
