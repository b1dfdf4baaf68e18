/*
 * Fetches the ad configuration, merges it into LoadRemoteValues and passes the results to the ad
 * adapters, the memory check and the interstitial timers. Awake subscribes and starts the fetch;
 * each completion enters ApplyRemoteSettings, which may lay down fallback numbers before
 * GetServerPlacementInfoResponse merges the document. Only after an accepted merge are
 * identifiers, flags and timers handed on. From then on Update advances the two timers, whose
 * flags tell the rest of the class when an interstitial may come.
 */
#include "game/ads/RemoteValues.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/BuiltInRemoteConfig.h"
#include "game/ads/DeviceRamCheck.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RateUsPrompt.h"
#include "game/ads/RemoteConfigAcceptance.h"
#include "game/ads/RemoteConfigMerge.h"
#include "game/analytics/AppMatricaEvents.h"
#include "game/analytics/GameAnalytics.h"
#include "platform/remoteconfig/RemoteConfigClient.h"
#include "platform/store/PersistentStore.h"

namespace game {
namespace {

constexpr const char* kDocumentKey = RemoteConfigAcceptance::kDocumentKey;

// What a device gets when no configuration at all could be had: ad-break timers that let
// play breathe, and memory thresholds that keep ads off small devices.
constexpr float kFallbackAdBreakPanelTimer = 20;
constexpr float kFallbackAdBreakAdTimer = 30;
constexpr float kFallbackMinTotalRam = 2048;
constexpr float kFallbackAvailableRam = 300;

// The loading panel's bar runs the full time; the ad is asked for this much earlier so it
// is ready when the bar ends.
constexpr float kShowAdLead = 0.3f;

// Writes by slot rather than appending, so applying a configuration again replaces identifiers
// instead of piling them up. A short list grows with empty strings: writing index 2 into a list of
// one gives three entries, the middle one empty. Entries past the written slots stay as they were.
void Put(std::vector<std::string>& list, std::size_t index, const std::string& id) {
  if (list.size() <= index) list.resize(index + 1);
  list[index] = id;
}

void RefreshRamCheck(float totalNeeded, float freeNeeded) {
  // The memory check is scene wiring; a scene without one simply has no gate to set.
  if (auto* check = DeviceRamCheck::Instance) {
    // Both limits go in before the check runs, so that the verdict it leaves in Ram_Ok is reached
    // with the new numbers.
    check->deviceMemNeeded = totalNeeded;
    check->No_Ads_Threshold = freeNeeded;
    check->Native_RAM_Check();
  }
}

}  // namespace

void RemoteValues::Awake() {
  if (!Instance) Instance = this;
  RegisterAdCalls();
  FetchRemoteConfiguration();
  engine().DontDestroyOnLoad(gameObject);
}

void RemoteValues::OnDestroy() {
  // The listener captures this object, so it must be gone before the object is. Both tests are
  // needed because the fetch may have returned early, with no client or no subscription.
  if (client_ && fetchListener_) client_->RemoveFetchCompleted(fetchListener_);
  client_ = nullptr;
  // Only the holder clears the slot; destroying a second instance leaves the first reachable.
  if (Instance == this) Instance = nullptr;
}

void RemoteValues::FetchRemoteConfiguration() {
  if (!gameObject.ActiveSelf()) return;
  client_ = engine().services.Get<platform::RemoteConfigClient>();
  if (!client_) return;
  // Subscribing comes before the fetch so that a completion arriving during the call itself is not
  // missed.
  fetchListener_ = client_->AddFetchCompleted(
      Guarded([this](const platform::ConfigResponse& response) { ApplyRemoteSettings(response); }));
  client_->FetchConfigs(userAttributes, appAttributes);
}

void RemoteValues::Start() {
  GameAnalytics::Initialize();
  GameAnalytics::SubscribeMaxImpressions();
  if (TestAds) ShowDebugLogs = true;
  // Starting values; an accepted document later overwrites the two loop flags and the panel flag,
  // but not Direct_Interstitial_Call.
  Direct_Interstitial_Call = false;
  IsCoreGameplayLoop = false;
  Menu_To_Gameplay_Loop = false;
  ShowIntersititalPanel = true;
  if (const auto* store = engine().services.Get<platform::PersistentStore>()) {
    // Ad removal is bought outside the game; any value but 0 or 1 is not ours to judge.
    const int removeAds = store->GetInt("RemoveAds");
    if (removeAds == 0) AdsPurchased = false;
    if (removeAds == 1) AdsPurchased = true;
  }
}

void RemoteValues::ApplyRemoteSettings(const platform::ConfigResponse& configResponse) {
  // The fallback goes first: values the document carries then win over it, and if the document is
  // rejected the fallback numbers remain.
  if (configResponse.requestOrigin == platform::ConfigOrigin::Default) ApplyDefaultFallback();
  GetServerPlacementInfoResponse();
}

void RemoteValues::ApplyDefaultFallback() {
  auto& adBreak = LoadRemoteValues.AdBreak_Interstitial;
  adBreak.AdBreakPanelTimer = kFallbackAdBreakPanelTimer;
  adBreak.AdBreakAdTimer = kFallbackAdBreakAdTimer;
  LoadRemoteValues.Other_Varibles.Min_Total_RAM = kFallbackMinTotalRam;
  LoadRemoteValues.Other_Varibles.Available_RAM_Threshold = kFallbackAvailableRam;
  CheckInternet = false;
  RefreshRamCheck(kFallbackMinTotalRam, kFallbackAvailableRam);
}

void RemoteValues::GetServerPlacementInfoResponse() {
  // Without a client, or when the client lacks the key, the built-in text takes the same path
  // through the merge as a fetched document.
  const std::string document = client_ && client_->HasKey(kDocumentKey)
                                   ? client_->GetString(kDocumentKey)
                                   : std::string(BuiltInRemoteConfig::Text());
  if (const auto merged = RemoteConfigMerge::Merge(document, LoadRemoteValues); !merged) {
    // Nothing of a rejected document applies, and neither does the rest of this step.
    engine::log::Warning("remote config: document rejected, keeping the previous configuration: " + merged.error);
    return;
  }
  AssignAdIds();
  const auto& other = LoadRemoteValues.Other_Varibles;
  IsCoreGameplayLoop = other.CoreGameplayLoop;
  Menu_To_Gameplay_Loop = other.Menu_To_Gameplay;
  if (LoadRemoteValues.DelayAds_Work.DelayTimer) {
    // Starting the timer only arms it. With ShowAdNow raised, the first interstitial need not
    // wait, and counting begins once ResetDelayAdTimer lowers the flag.
    StartDelayAdTimer();
    ShowAdNow = true;
  }
  // Neither the elapsed time nor Initial_GearUp_Complete is cleared here, so a repeated apply
  // changes the limit without restarting a wait that is already over.
  if (LoadRemoteValues.Initial_GearUpTimerWork.InitialTimer) StartInitialAdAdTimer();
  const auto& panel = LoadRemoteValues.Interstitial_LoadingPanel;
  ShowIntersititalPanel = panel.ShowPanel;
  // A panel time of 3 gives 2.7, leaving the lead for the ad to come up.
  TimeAfterShowAd = panel.Interstitial_AdTimer - kShowAdLead;
  RefreshRamCheck(other.Min_Total_RAM, other.Available_RAM_Threshold);
}

void RemoteValues::AssignAdIds() {
  const auto& admob = LoadRemoteValues.AdIds.AdmobIds;
  // The arrays hold pointers into the merged tree, in slot order, so one loop fills four lists.
  // They are used only within this call.
  if (AdmobManager && !TestAds) {
    // Test mode keeps the scene's lists: the first network then serves its test units.
    const std::string* banner[] = {&admob.AdmobBannerId1, &admob.AdmobBannerId2, &admob.AdmobBannerId3};
    const std::string* square[] = {&admob.AdmobSquareBannerId1, &admob.AdmobSquareBannerId2,
                                   &admob.AdmobSquareBannerId3};
    const std::string* interstitial[] = {&admob.AdmobIntersitialId1, &admob.AdmobIntersitialId2,
                                         &admob.AdmobIntersitialId3};
    const std::string* rewarded[] = {&admob.AdmobRewardedId1, &admob.AdmobRewardedId2, &admob.AdmobRewardedId3};
    for (std::size_t i = 0; i < 3; ++i) {
      Put(AdmobManager->Admob_Banner_Ids, i, *banner[i]);
      Put(AdmobManager->Admob_SquareBanner_Ids, i, *square[i]);
      Put(AdmobManager->Admob_Interstitial_Id, i, *interstitial[i]);
      Put(AdmobManager->Admob_Rewarded_Id, i, *rewarded[i]);
    }
    Put(AdmobManager->Admob_AppOpen_Id, 0, admob.AdmobAppOpenId);
  }
  // Unlike the block above, this one does not depend on TestAds; the identifiers are replaced
  // whenever the adapter is set.
  if (MAXManager) {
    const auto& max = LoadRemoteValues.AdIds.MaxIds;
    MAXManager->BannerAdUnitId = max.MaxBannerId;
    MAXManager->InterstitialAdUnitId = max.MaxIntersitialId;
    MAXManager->RewardedAdUnitId = max.MaxRewardedId;
    MAXManager->MRecAdUnitId = max.MaxMRecId;
  }
}

void RemoteValues::StartDelayAdTimer() {
  timerStartedDelayAdTimer = true;
  timeToCompleteDelayAdTimer = LoadRemoteValues.DelayAds_Work.AdsDelay_Timer;
}

void RemoteValues::StartInitialAdAdTimer() {
  timerStartedInitialAdTimer = true;
  timeToComplete_InitialAdTimer = LoadRemoteValues.Initial_GearUpTimerWork.InitialDelay_Timer;
}

void RemoteValues::ResetDelayAdTimer() {
  // AdvanceTimers raises this again only if timerStartedDelayAdTimer is set; this method does not
  // set it.
  ShowAdNow = false;
  currentTimeDelayAdTimer = 0;
  Direct_Interstitial_Call = false;
}

void RemoteValues::ResetInitialAdAdTimer() {
  Initial_GearUp_Complete = false;
  currentTimeInitialAdTimer = 0;
  Direct_Interstitial_Call = false;
}

void RemoteValues::Update() { AdvanceTimers(engine().time.deltaTime); }

void RemoteValues::AdvanceTimers(float seconds) {
  // Time counts only while the flag is down. With a limit of 30 and steps of 0.5, the sixtieth
  // step reaches it; a limit of 0 is met at the first step. Time beyond the limit is dropped, not
  // carried into the next wait.
  if (timerStartedDelayAdTimer && !ShowAdNow) {
    currentTimeDelayAdTimer += seconds;
    if (timeToCompleteDelayAdTimer <= currentTimeDelayAdTimer) {
      ShowAdNow = true;
      currentTimeDelayAdTimer = 0;
    }
  }
  // Works the same way, but completion holds until ResetInitialAdAdTimer clears it.
  if (timerStartedInitialAdTimer && !Initial_GearUp_Complete) {
    currentTimeInitialAdTimer += seconds;
    if (timeToComplete_InitialAdTimer <= currentTimeInitialAdTimer) {
      Initial_GearUp_Complete = true;
      currentTimeInitialAdTimer = 0;
    }
  }
}

bool RemoteValues::RamGatePasses() const {
  auto* check = DeviceRamCheck::Instance;
  if (!check) return false;
  check->Native_RAM_Check();
  return check->Ram_Ok;
}

bool RemoteValues::LastRamOk() const { return DeviceRamCheck::Instance && DeviceRamCheck::Instance->Ram_Ok; }

void RemoteValues::RateUs(int Current_Level_Num) {
  const auto& panel = LoadRemoteValues.RateUs_Panel;
  if (!panel.ShowPanel) return;
  // Same parity as the configured level: 3 offers it after 1, 3, 5...; 4 after 2, 4, 6...
  const bool sameParity = (Current_Level_Num % 2 == 0) == (panel.ShowAfterLevel % 2 == 0);
  if ((Current_Level_Num == panel.ShowAfterLevel || sameParity) && RateUsPrompt::Instance)
    RateUsPrompt::Instance->RateUs();
}

}  // namespace game
