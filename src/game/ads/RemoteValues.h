#pragma once
// Owner of the placement configuration for the whole run. It lives on the splash scene's
// long-lived object beside the two ad adapters, asks the remote-configuration client for
// the configuration once, and at every completion merges the document into its tree and
// hands the results on: unit identifiers to the adapters, the interstitial timers, the
// loading-panel timing and the memory thresholds. Being the one object every screen can
// reach, it also carries the analytics event catalogue.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/ads/AdNetworkPositions.h"
#include "game/ads/RemoteValuesLoad.h"
#include "game/analytics/AnalyticsEventCatalogue.h"
#include "game/analytics/AppMatricaEvents.h"

namespace platform {
struct ConfigResponse;
class RemoteConfigClient;
}  // namespace platform

namespace game {

class GoogleAdMobController;
class MaxMediationController;

class RemoteValues : public engine::Behaviour, public AnalyticsEventCatalogue {
 public:
  static inline RemoteValues* Instance = nullptr;
  // The mission code spells the singleton in lower case, like GameManager::instance;
  // both names are the one field.
  static inline RemoteValues*& instance = Instance;

  // Set with the scene object.
  MaxMediationController* MAXManager = nullptr;
  GoogleAdMobController* AdmobManager = nullptr;
  bool TestAds = false;
  bool ShowDebugLogs = false;

  bool CheckInternet = false;
  bool Direct_Interstitial_Call = false;
  float TimeAfterShowAd = 0;
  bool IsCoreGameplayLoop = false;
  bool Menu_To_Gameplay_Loop = false;
  /// Created with the object (its values come with the scene) and only ever merged into.
  RemoteValuesLoad LoadRemoteValues;
  bool AdsPurchased = false;
  /// The banner size worked out last asks for a collapsible banner.
  bool Collapsible_Banner = false;
  bool ShowIntersititalPanel = true;

  // The delay-ads timer: time that must pass between two interstitials.
  float timeToCompleteDelayAdTimer = 0;
  bool ShowAdNow = true;
  float currentTimeDelayAdTimer = 0;
  bool timerStartedDelayAdTimer = false;

  // The initial gear-up timer: no placement interstitial for a while after an apply.
  float timeToComplete_InitialAdTimer = 0;
  bool Initial_GearUp_Complete = false;
  float currentTimeInitialAdTimer = 0;
  bool timerStartedInitialAdTimer = false;

  // Results of the banner mappings, read by the adapters at the next request.
  AdmobBannerSize Banner_adSize = AdmobStandardBanner();
  AdmobAdPosition Admob_Banner_adPosition{};
  MaxBannerPosition Max_Banner_Position{};
  AdmobAdPosition Admob_SquareBanner_adPosition{};
  MaxViewPosition Max_SquareBanner_Position{};

  /// The pending placement interstitial: its network and placement name.
  std::string Intersitital_Adtype;
  std::string Intersitital_PlacementName;

  /// Passed to the fetch as the user and app attribute sets; always empty.
  std::map<std::string, std::string> userAttributes;
  std::map<std::string, std::string> appAttributes;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Subscribes ApplyRemoteSettings and starts the one fetch of the run.
  void FetchRemoteConfiguration();
  /// Runs at every fetch completion: the fallback for origin Default, then the apply step.
  void ApplyRemoteSettings(const platform::ConfigResponse& configResponse);
  /// The apply step: merge the document, then hand its values on; stops at a rejected document.
  void GetServerPlacementInfoResponse();
  /// Copies the unit identifiers into the adapters (the first network's only without TestAds).
  void AssignAdIds();
  void StartDelayAdTimer();
  void StartInitialAdAdTimer();
  /// Called by the adapters after an interstitial show: the delay starts over.
  void ResetDelayAdTimer();
  void ResetInitialAdAdTimer();
  /// Asked by the first network's adapter when the player comes back to the app: whether the
  /// on-pause app-open placement is on (and then reported as an ad event).
  bool AppOpenFromBackGroundStatus();
  /// Offers the rate-us prompt after the mission `Current_Level_Num` when the document says so.
  void RateUs(int Current_Level_Num);

  /// A reward paid by the ad adapter once the player has earned it; never otherwise.
  using RewardCallback = std::function<void()>;
  /// Adds coins to the player's currency; set by the currency's owner (CurrencyManager),
  /// used by the test videos.
  static inline std::function<void(int)> UpdateCurrencyAmount;

  // Banner placements: each follows its record of the Banner group (RemoteValuesBanners.cpp).
  void Show_PrivacyPolicy_Banner_Ad();
  void Show_MainMenuScreen_Banner_Ad();
  void Show_VehicleSelection_Banner_Ad();
  void Show_ModeSelection_Banner_Ad();
  void Show_LevelSelection_Banner_Ad();
  void Show_IAPScreen_Banner_Ad();
  void Show_GamePlay_Banner_Ad();
  void Show_GameComplete_Banner_Ad();
  void Show_GameFail_Banner_Ad();
  void Show_GameTimeUp_Banner_Ad();
  void Show_PauseMenu_Banner_Ad();
  void Show_AdBreak_Banner_Ad();
  /// RAM gate, hide what is up, map size and position, ask the record's network.
  void Call_Banner_Ad(const std::string& AdType, const std::string& AdSize, const std::string& BannerPosition,
                      const std::string& PlacementName);
  void Hide_All_Banner_Ad();

  // Square-banner placements (RemoteValuesSquareBanners.cpp).
  void Show_ExitPanel_SquareBanner_Ad();
  void Show_LoadingScreen_SquareBanner_Ad();
  void Show_Gameplay_SquareBanner_Ad();
  void Show_ModeSelection_SquareBanner_Ad();
  void Show_PauseMenu_SquareBanner_Ad();
  void Show_GameOver_SquareBanner_Ad();
  void Show_SettingPanel_SquareBanner_Ad();
  void Show_DirectControlled_SquareBanner_Ad();
  void Show_AdBreakPanel_SquareBanner_Ad();
  void Call_Square_Banner_Ad(const std::string& AdType, const std::string& SquareBannerPosition,
                             const std::string& PlacementName);
  void Hide_All_SquareBanner_Ad();
  /// The loading screen's square banner; its event is sent whether or not one is shown.
  void ShowLoadingAd();
  void HideLoadingAd();

  // The mappings from the document's texts to network values; each writes its field.
  void Admob_BannerSize(const std::string& BannerSize);
  void Admob_BannerPositon(const std::string& BannerPosition);
  void Max_BannerPositon(const std::string& Max_BannerPos);
  void Admob_Square_BannerPositon(const std::string& Square_BannerPosition);
  void Max_Square_BannerPositon(const std::string& Max_Sqaure_BannerPos);

  // Direct banners: no record and no RAM gate (RemoteValuesDirectBanners.cpp).
  void ShowBanner(const AdmobBannerSize& AdType, const AdmobAdPosition& adPosition);
  void Show_Admob_Banner_Top();
  void Show_Admob_Banner_Top_Right();
  void Show_Admob_Banner_Top_Left();
  void Show_Admob_Banner_Bottom();
  void Show_Admob_Banner_Bottom_Right();
  void Show_Admob_Banner_Bottom_Left();
  void Show_Admob_AdaptiveBanner_Top();
  void Show_Admob_AdaptiveBanner_Bottom();
  void Show_MAX_Banner_Top();
  void Show_MAX_Banner_TopLeft();
  void Show_MAX_Banner_TopRight();
  void Show_MAX_Banner_Center();
  void Show_MAX_Banner_CenterLeft();
  void Show_MAX_Banner_CenterRight();
  void Show_MAX_Banner_Bottom();
  void Show_MAX_Banner_BottomLeft();
  void Show_MAX_Banner_BottomRight();
  void Hide_Admob_Banner();
  void Hide_MAX_Banner();

  // Interstitial placements (RemoteValuesInterstitials.cpp).
  void MainMenuPlay_Interstitial_Ad();
  void PauseButton_Interstitial_Ad();
  void PauseHome_Interstitial_Ad();
  void GameOverStart_Interstitial_Ad();
  void GameOverHome_Interstitial_Ad();
  void GarageSelection_Interstitial_Ad();
  void ModeSelection_Interstitial_Ad();
  void LevelSelection_Interstitial_Ad();
  void EnvironmentSelection_Interstitial_Ad();
  void CharacterSelection_Interstitial_Ad();
  void Back_LevelToMode_Interstitial_Ad();
  void Back_ModeToGarage_Interstitial_Ad();
  void Back_GarageToMainMenu_Interstitial_Ad();
  void ExitButton_Interstitial_Ad();
  void GameOverNext_Interstitial_Ad();
  void GameOverNextToGarage_Interstitial_Ad();
  /// Follows the record DirectControlled_Interstitial; `placementName` is not reported.
  void DirectControlled_Interstitial_Ad(const std::string& placementName);
  /// RAM gate, timers, loading panel, then the step routine.
  void Call_Interstitial_Ad(const std::string& Adtype, const std::string& PlacementName);
  /// Starts the step routine "Show_Intersitital_Ad_Now".
  void Show_Intersitital_Ad_Now();
  /// The "TimerAd" interstitial: shows nothing.
  void Show_Timer_Interstitial();
  // Direct interstitials: no record; they pass the adapters' delay gate.
  void Show_Admob_Direct_Interstitial(const std::string& PlacementName);
  void Show_Max_Direct_Interstitial(const std::string& PlacementName);
  void ShowDirectAdmob_AdNow();
  void ShowDirectMax_AdNow();
  // Restart interstitials, configured by the three restart records of the Rewarded group.
  void GameCompleteRestart_Interstitial_Ad();
  void GameFailedRestart_Interstitial_Ad();
  void PauseRestart_Interstitial_Ad();
  // The ad break (RemoteValuesAdBreak.cpp).
  void ShowAdBreakInterstitial_Ad();
  void Start_FreeMode_RandomAdBreak();
  void Stop_FreeMode_RandomAdBreak();

  // Rewarded placements (RemoteValuesRewarded.cpp).
  void ModeSelection3x_Rewarded_Ad(RewardCallback RewardCallBack);
  void DailyReward2x_Rewarded_Ad(RewardCallback RewardCallBack);
  void ShopPanelFreeCoins_Rewarded_Ad(RewardCallback RewardCallBack);
  void UnlockMission_Rewarded_Ad(RewardCallback RewardCallBack);
  void FuelGameplay_Rewarded_Ad(RewardCallback RewardCallBack);
  void TimeGameplay_Rewarded_Ad(RewardCallback RewardCallBack);
  void HealthGameplay_Rewarded_Ad(RewardCallback RewardCallBack);
  void FreeCoinsVehicleSelection_Rewarded_Ad(RewardCallback RewardCallBack);
  void TryCarVideo_Rewarded_Ad(RewardCallback RewardCallBack);
  void UnlockTrialCar_Rewarded_Ad(RewardCallback RewardCallBack);
  void SkipMissionGameFailed_Rewarded_Ad(RewardCallback RewardCallBack);
  void MissionComplete2xReward_Rewarded_Ad(RewardCallback RewardCallBack);
  void SkipMissionGamePlay_Rewarded_Ad(RewardCallback RewardCallBack);
  void Revive_Rewarded_Ad(RewardCallback RewardCallBack);
  void UnlockVehicle_Rewarded_Ad(RewardCallback RewardCallBack);
  void Call_Rewarded_Ad(const std::string& Adtype, RewardCallback RewardedCallBack, const std::string& PlacementName);
  /// One record for rewards whose placement name the caller gives ("ThroughBomb", "Upgrades").
  void DirectControlled_Rewarded_Ad(RewardCallback RewardCallBack, const std::string& placementName);
  void Show_Rewarded_Video(RewardCallback RewardCallBack, const std::string& PlacementName);
  void Show_Direct_Rewarded_Video(RewardCallback RewardCallBack, const std::string& PlacementName);
  void TestRewardedCallMAX();
  void TestRewardedCallAdmob();
  void TestRewardedCallBack();

  // App-open placements (RemoteValuesAppOpen.cpp).
  void OnPause_AppOpen_Ad();
  void RateUs_AppOpen_Ad();
  void MoreGames_AppOpen_Ad();
  void CrossPromo_AppOpen_Ad();
  void PrivacyPolicy_AppOpen_Ad();
  void ShowAppOpenAd();

 private:
  /// The RAM gate: a fresh memory reading, then its verdict; no check means no ads.
  bool RamGatePasses() const;
  /// The last verdict, without a new reading.
  bool LastRamOk() const;
  void BannerPlacement(const BannerRecord& record, const char* placementName);
  void SquareBannerPlacement(const SquareBannerRecord& record, const char* placementName);
  void InterstitialPlacement(const PlacementRecord& record, const char* placementName);
  void RestartInterstitial(const PlacementRecord& record, const char* placementName);
  void RewardedPlacement(const PlacementRecord& record, RewardCallback reward, const char* placementName);
  void AppOpenPlacement(const PlacementRecord& record, const char* placementName);
  void RequestAdmobBanner(const std::string& AdSize, const std::string& BannerPosition);
  void DirectAdmobBanner(const AdmobBannerSize& size, const AdmobAdPosition& position);
  void DirectMaxBanner(MaxBannerPosition position);
  void ShowDirectInterstitial(const char* delayedCall);
  /// Which kind of interstitial asks; each has its own tests before the adapter's.
  enum class InterstitialPath { Placement, Direct, Restart, AdBreak };
  /// The rules between interstitials (RemoteValuesInterstitialRules.cpp).
  bool InterstitialAllowed(InterstitialPath path, bool recordActive = true);
  /// "Admob" asks the first network, every other text the mediation network.
  void InterstitialOn(const std::string& network, AppMatricaEvents::AdFormat admobFormat,
                      AppMatricaEvents::AdFormat maxFormat, const std::string& placementName);
  engine::Routine ShowInterstitialAfterWait();
  void RegisterAdCalls();

  void ApplyDefaultFallback();
  void AdvanceTimers(float seconds);

  platform::RemoteConfigClient* client_ = nullptr;
  int fetchListener_ = 0;
};

}  // namespace game
