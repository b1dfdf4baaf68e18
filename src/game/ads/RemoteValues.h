#pragma once
// Owner of the placement configuration for the whole run. It lives on the splash scene's
// long-lived object beside the two ad adapters, asks the remote-configuration client for
// the configuration once, and at every completion merges the document into its tree and
// hands the results on: unit identifiers to the adapters, the interstitial timers, the
// loading-panel timing and the memory thresholds. Being the one object every screen can
// reach, it also carries the analytics event catalogue.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/ads/RemoteValuesLoad.h"
#include "game/analytics/AnalyticsEventCatalogue.h"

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

 private:
  void ApplyDefaultFallback();
  void AdvanceTimers(float seconds);

  platform::RemoteConfigClient* client_ = nullptr;
  int fetchListener_ = 0;
};

}  // namespace game
