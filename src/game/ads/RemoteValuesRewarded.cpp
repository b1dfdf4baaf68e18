// Rewarded placements: the record, the RAM gate, the network the record names. The reward
// itself is paid only by the adapter, once the player has earned it.
#include <utility>

#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"
#include "game/analytics/AppMatricaEvents.h"

namespace game {

using Format = AppMatricaEvents::AdFormat;

namespace {
// What a test video pays, enough to see the coin counter move.
constexpr int kTestVideoCoins = 10;
}  // namespace

// With the record off, the reward is destroyed uncalled when this returns, and no event is sent.
// The caller gets no sign of that, so a screen must not wait for the callback to go on.
void RemoteValues::RewardedPlacement(const PlacementRecord& record, RewardCallback reward, const char* placementName) {
  if (record.AdStatus) Call_Rewarded_Ad(record.AdType, std::move(reward), placementName);
}

// These wrappers take the callback by value and move it on, so one request hands over one reward.
// The record and the event name must be kept in step by hand.
void RemoteValues::ModeSelection3x_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.ModeSelection3x_Rewarded, std::move(r), "ModeSelection3x_Rewarded");
}
void RemoteValues::DailyReward2x_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.DailyReward2x_Rewarded, std::move(r), "DailyReward2x_Rewarded");
}
void RemoteValues::ShopPanelFreeCoins_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.ShopPanelFreeCoins_Rewarded, std::move(r),
                    "ShopPanelFreeCoins_Rewarded");
}
void RemoteValues::UnlockMission_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.UnlockMission_Rewarded, std::move(r), "UnlockMission_Rewarded");
}
void RemoteValues::FuelGameplay_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.FuelGameplay_Rewarded, std::move(r), "FuelGameplay_Rewarded");
}
void RemoteValues::TimeGameplay_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.TimeGameplay_Rewarded, std::move(r), "TimeGameplay_Rewarded");
}
void RemoteValues::HealthGameplay_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.HealthGameplay_Rewarded, std::move(r), "HealthGameplay_Rewarded");
}
void RemoteValues::FreeCoinsVehicleSelection_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.FreeCoinsVehicleSelection_Rewarded, std::move(r),
                    "FreeCoinsVehicleSelection_Rewarded");
}
void RemoteValues::TryCarVideo_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.TryCarVideo_Rewarded, std::move(r), "TryCarVideo_Rewarded");
}
void RemoteValues::UnlockTrialCar_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.UnlockTrialCar_Rewarded, std::move(r), "UnlockTrialCar_Rewarded");
}
void RemoteValues::SkipMissionGameFailed_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.SkipMissionGameFailed_Rewarded, std::move(r),
                    "SkipMissionGameFailed_Rewarded");
}
void RemoteValues::MissionComplete2xReward_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.MissionComplete2xReward_Rewarded, std::move(r),
                    "MissionComplete2xReward_Rewarded");
}
void RemoteValues::SkipMissionGamePlay_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.SkipMissionGamePlay_Rewarded, std::move(r),
                    "SkipMissionGamePlay_Rewarded");
}
void RemoteValues::Revive_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.Revive_Rewarded, std::move(r), "Revive_Rewarded");
}
// The menu screens reach this one too, through RemoteValuesMenuAds, so a change here affects the
// vehicle selection there as well.
void RemoteValues::UnlockVehicle_Rewarded_Ad(RewardCallback r) {
  RewardedPlacement(LoadRemoteValues.Rewarded.UnlockVehicle_Rewarded, std::move(r), "UnlockVehicle_Rewarded");
}

// When the RAM gate fails, the callback is dropped uncalled and no event is sent. Only the exact
// text "Admob" selects the first network; "admob" or an empty text goes to mediation. A missing
// adapter is not replaced by the other network.
void RemoteValues::Call_Rewarded_Ad(const std::string& Adtype, RewardCallback RewardedCallBack,
                                    const std::string& PlacementName) {
  if (!RamGatePasses()) return;
  // The event reports the request, whether or not a video is ready.
  if (Adtype == "Admob") {
    // The callback is moved in one branch only, so a single adapter ever holds it. Trying the
    // second network after this line would pass on a moved-from callback.
    if (AdmobManager) AdmobManager->ShowRewardedAd(std::move(RewardedCallBack));
    AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::Admob_Rewarded, PlacementName);
  } else {
    if (MAXManager) MAXManager->ShowRewardedAd(std::move(RewardedCallBack));
    AppMatricaEvents::Log_AppMatrica_Ad_Event(Format::Max_Rewarded, PlacementName);
  }
}

// The event name comes from the caller plus a suffix for the network. A caller's "Shop" with
// AdType "Admob" becomes "Shop_Admob_DC_Rewarded"; with any other type it becomes
// "Shop_Max_DC_Rewarded".
void RemoteValues::DirectControlled_Rewarded_Ad(RewardCallback RewardCallBack, const std::string& placementName) {
  const auto& record = LoadRemoteValues.Rewarded.DirectControlled_Rewarded;
  if (!record.AdStatus) return;
  // This must stay the same exact comparison as in Call_Rewarded_Ad, or the suffix would name a
  // different network from the one asked.
  const bool admob = record.AdType == "Admob";
  Call_Rewarded_Ad(record.AdType, std::move(RewardCallBack),
                   placementName + (admob ? "_Admob_DC_Rewarded" : "_Max_DC_Rewarded"));
}

// No record is read, so the document cannot switch this video off; the RAM gate in
// Call_Rewarded_Ad still applies. The text "MAX" selects mediation simply by not being "Admob".
void RemoteValues::Show_Rewarded_Video(RewardCallback RewardCallBack, const std::string& PlacementName) {
  Call_Rewarded_Ad("MAX", std::move(RewardCallBack), PlacementName + "_Direct_Max_Rewarded");
}

// This behaves exactly like Show_Rewarded_Video, down to the suffix, so the events cannot tell
// which of the two was called.
void RemoteValues::Show_Direct_Rewarded_Video(RewardCallback RewardCallBack, const std::string& PlacementName) {
  Show_Rewarded_Video(std::move(RewardCallBack), PlacementName);
}

// This test takes the normal route, so it passes the RAM gate and logs an event as
// "TestAd_Direct_Max_Rewarded".
void RemoteValues::TestRewardedCallMAX() {
  Show_Rewarded_Video(Guarded([this] { TestRewardedCallBack(); }), "TestAd");
}

// This test goes straight to the adapter: the RAM gate is not asked and no event is logged, so it
// can show a video where a placement would be refused.
void RemoteValues::TestRewardedCallAdmob() {
  if (AdmobManager) AdmobManager->ShowRewardedAd(Guarded([this] { TestRewardedCallBack(); }));
}

// Both test videos pay through here. UpdateCurrencyAmount may be unset, and then the video ends
// without changing the coins; otherwise it receives 10.
void RemoteValues::TestRewardedCallBack() {
  if (UpdateCurrencyAmount) UpdateCurrencyAmount(kTestVideoCoins);
}

}  // namespace game
