/*
 * Forwards the menu screens' ad calls to the RemoteValues singleton. The instance is tested inside
 * each forwarding call and never stored, so this object has no state and may exist before
 * RemoteValues does. Rewards are moved along the chain; when there is no instance, the reward is
 * dropped without being called.
 */
#include "game/ads/RemoteValuesMenuAds.h"

#include <utility>

#include "game/ads/GoogleAdMobController.h"
#include "game/ads/RemoteValues.h"

namespace game {
namespace {
// Show_Rewarded_Video appends its own suffix, so the event reads "TestAd_Direct_Max_Rewarded".
constexpr const char* kTestPlacement = "TestAd";
}  // namespace

bool RemoteValuesMenuAds::InternetReachable() {
  // The desktop build has no reachability reading of its own; the placements decide.
  return true;
}

void RemoteValuesMenuAds::Hide_All_Banner_Ad() {
  if (RemoteValues::Instance) RemoteValues::Instance->Hide_All_Banner_Ad();
}

void RemoteValuesMenuAds::Show_GamePlay_Banner_Ad() {
  if (RemoteValues::Instance) RemoteValues::Instance->Show_GamePlay_Banner_Ad();
}

void RemoteValuesMenuAds::Show_VehicleSelection_Banner_Ad() {
  if (RemoteValues::Instance) RemoteValues::Instance->Show_VehicleSelection_Banner_Ad();
}

void RemoteValuesMenuAds::UnlockVehicle_Rewarded_Ad(Reward reward) {
  if (RemoteValues::Instance) RemoteValues::Instance->UnlockVehicle_Rewarded_Ad(std::move(reward));
}

void RemoteValuesMenuAds::DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) {
  if (RemoteValues::Instance) RemoteValues::Instance->DirectControlled_Rewarded_Ad(std::move(reward), placementName);
}

void RemoteValuesMenuAds::MAX_ShowRewardedAd(Reward reward) {
  if (RemoteValues::Instance) RemoteValues::Instance->Show_Rewarded_Video(std::move(reward), kTestPlacement);
}

// Both pointers are tested because RemoteValues can exist without an adapter for this network.
void RemoteValuesMenuAds::Admob_ShowRewardedAd(Reward reward) {
  if (RemoteValues::Instance && RemoteValues::Instance->AdmobManager) {
    RemoteValues::Instance->AdmobManager->ShowRewardedAd(std::move(reward));
  }
}

}  // namespace game
