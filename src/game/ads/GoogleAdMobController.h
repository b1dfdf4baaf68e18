#pragma once
// The first ad network's adapter ("Admob"). It starts the network's SDK, keeps one loaded
// interstitial, rewarded and app-open ad ready, requests banners and square banners when
// a placement asks, shows the full-screen ads, opens an app-open ad (or an interstitial)
// when the player comes back to the app, and reports ad events to game analytics and
// every paid impression to the attribution SDK. Each format has a short waterfall of unit
// identifiers: a failed load moves to the next one. Everything runs on the main thread.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/ads/AdReward.h"
#include "platform/ads/FirstNetworkSdk.h"

namespace platform {
class AttributionSdk;
class LocalClock;
}  // namespace platform

namespace game {

class GoogleAdMobController : public engine::Behaviour {
 public:
  using BannerView = std::shared_ptr<platform::FirstNetworkBannerView>;
  using FullScreenAd = platform::FirstNetworkAdHandle;
  using LocalTime = std::chrono::system_clock::time_point;

  /// The network's published test units, used for every load while TestAds is on.
  static constexpr const char* kTestBannerUnit = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* kTestInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* kTestRewardedUnit = "ca-app-pub-3940256099942544/5224354917";
  static constexpr const char* kTestAppOpenUnit = "ca-app-pub-3940256099942544/3419835294";
  static constexpr auto APPOPEN_TIMEOUT = std::chrono::hours(4);

  /// The registered adapter; set when it is created, cleared when it is destroyed.
  static inline GoogleAdMobController* Instance = nullptr;

  // Waterfalls and their indices. The lists' lengths are set with the scene object.
  std::vector<std::string> Admob_Banner_Ids = std::vector<std::string>(3);
  int currentBanner = 0;
  std::vector<std::string> Admob_SquareBanner_Ids = std::vector<std::string>(3);
  int currentSquareBanner = 0;
  std::vector<std::string> Admob_Interstitial_Id = std::vector<std::string>(3);
  int currentInterstitialId = 0;
  std::vector<std::string> Admob_Rewarded_Id = std::vector<std::string>(3);
  int currentRewardedId = 0;
  std::vector<std::string> Admob_AppOpen_Id = std::vector<std::string>(1);
  int currentAppOpenId = 0;

  /// Build settings: the test device, and the keyword every CreateAdRequest carries.
  std::string TestDeviceId = "8C3B2F6A1D4E59B07A6C2E1F3D5B4A90";
  std::string TargetingKeyword = "racing-game";

  LocalTime appOpenExpireTime{};
  FullScreenAd appOpenAd;
  BannerView bannerView;
  BannerView SquarebannerView;
  FullScreenAd interstitialAd;
  FullScreenAd rewardedAd;
  bool isShowingAppOpenAd = false;
  /// The reward for the rewarded ad shown next; paid at most once, when it is earned.
  AdReward RewardedCallBack;
  /// A full-screen ad is up or was just asked for; while set, coming back to the app opens
  /// no app-open ad.
  bool ShowingAd = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Replaces the banner with a new view of `size` at `position` at the current waterfall
  /// entry; refused (with a log line) once ads were bought.
  void RequestBannerAd(const platform::AdViewSize& size, platform::FirstNetworkAdPosition position);
  /// Takes the banner off the screen (the handle stays in bannerView).
  void DestroyBannerAd();
  /// The same for the 300 x 250 square banner.
  void RequestSquareBannerAd(platform::FirstNetworkAdPosition position);
  void DestroySquareBannerAd();

  void RequestAndLoadInterstitialAd();
  /// Shows the loaded interstitial, or the "No Ad Availble!" notice and a reload; honours
  /// the delay-ads gate.
  void ShowInterstitialAd();
  void DestroyInterstitialAd();

  void RequestAndLoadRewardedAd();
  /// Keeps `callback` as the reward and shows the loaded rewarded ad, or the notice and a
  /// reload (the reward then stays unpaid until a later show replaces it).
  void ShowRewardedAd(AdReward callback);

  /// No app-open ad is up, one is loaded and showable, and it has not expired.
  bool IsAppOpenAdAvailable() const;
  void RequestAndLoadAppOpenAd();
  void ShowAppOpenAd();
  void DestroyAppOpenAd();

  /// Clears ShowingAd one second from now ("OffAdNow").
  void ShowingAdStatus();
  void OffAdNow();
  /// A request carrying the targeting keyword.
  platform::FirstNetworkAdRequest CreateAdRequest() const;
  /// Debug log through the SDK's main-thread executor, only while ShowDebugLogs is set.
  void PrintStatus(const std::string& message);
  void AdmobInspector();

  /// The SDK's initialisation completion.
  void HandleInitCompleteAction(const platform::FirstNetworkInitStatus& status);
  /// The SDK's app-state notification.
  void OnAppStateChanged(platform::AppState state);

 private:
  void SubscribeBannerEvents(platform::FirstNetworkBannerView& view, bool square);
  void OnBannerLoadFailed(bool square, const platform::AdFailure& error);
  void OnInterstitialLoaded(FullScreenAd ad, const platform::AdFailure* error);
  void SubscribeInterstitialEvents(platform::FirstNetworkFullScreenAd& ad);
  void OnRewardedLoaded(FullScreenAd ad, const platform::AdFailure* error);
  void AdvanceRewardedWaterfall();
  void SubscribeRewardedEvents(platform::FirstNetworkFullScreenAd& ad);
  void OnRewardEarned(const platform::FirstNetworkReward& reward);
  void OnAppOpenLoaded(FullScreenAd ad, const platform::AdFailure* error);
  void SubscribeAppOpenEvents(platform::FirstNetworkFullScreenAd& ad);
  void OnAppOpenPresentFailed(const platform::AdFailure& error);
  void AdvanceAppOpenWaterfall(bool startOverAfterLast);
  void OnForeground();
  void ReportPaid(const std::string& paidText, const platform::AdPaidValue& value);
  void ResetDelayGate();
  bool DelayGateCloses() const;
  bool AdsRemovedInStore() const;
  LocalTime Now() const;

  platform::AdViewSize lastBannerSize_ = platform::kStandardBanner;
  platform::FirstNetworkAdPosition lastBannerPosition_ = platform::FirstNetworkAdPosition::Bottom;
  platform::FirstNetworkAdPosition lastSquarePosition_ = platform::FirstNetworkAdPosition::Center;
  platform::FirstNetworkSdk* sdk_ = nullptr;
  platform::AttributionSdk* attribution_ = nullptr;
  const platform::LocalClock* localClock_ = nullptr;
  int appStateListener_ = 0;
  /// The show whose reward is still to be earned; a later show starts a new one, so a
  /// late or repeated "earned" pays nothing twice.
  std::uint64_t rewardShow_ = 0;
};

}  // namespace game
