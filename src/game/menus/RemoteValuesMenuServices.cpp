/*
 * Forwards the menus' banner and video requests to the ad code, holding no state of its own.
 * RemoteValues::Instance is looked up on every request, not kept, so the menus follow whatever it
 * points to at that moment. While it is null a request is dropped silently: the caller gets no
 * sign and the reward is discarded.
 */
#include "game/menus/RemoteValuesMenuServices.h"

#include <utility>

#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteValues.h"

namespace game {

bool RemoteValuesMenuServices::InternetReachable() {
  // The desktop build has no reachability reading of its own; the placements decide
  // themselves whether a video can be had.
  return true;
}

void RemoteValuesMenuServices::Hide_All_Banner_Ad() {
  if (RemoteValues::Instance) RemoteValues::Instance->Hide_All_Banner_Ad();
}

void RemoteValuesMenuServices::Show_GamePlay_Banner_Ad() {
  if (RemoteValues::Instance) RemoteValues::Instance->Show_GamePlay_Banner_Ad();
}

void RemoteValuesMenuServices::Show_VehicleSelection_Banner_Ad() {
  if (RemoteValues::Instance) RemoteValues::Instance->Show_VehicleSelection_Banner_Ad();
}

void RemoteValuesMenuServices::UnlockVehicle_Rewarded_Ad(Reward reward) {
  if (RemoteValues::Instance) RemoteValues::Instance->UnlockVehicle_Rewarded_Ad(std::move(reward));
}

void RemoteValuesMenuServices::DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) {
  if (RemoteValues::Instance) RemoteValues::Instance->DirectControlled_Rewarded_Ad(std::move(reward), placementName);
}

void RemoteValuesMenuServices::MAX_ShowRewardedAd(Reward reward) {
  // RemoteValues can exist without this adapter, so the adapter pointer needs its own check.
  if (RemoteValues::Instance && RemoteValues::Instance->MAXManager) {
    RemoteValues::Instance->MAXManager->ShowRewardedAd(std::move(reward));
  }
}

void RemoteValuesMenuServices::Admob_ShowRewardedAd(Reward reward) {
  // Without the adapter the request ends here; it does not fall back to the other network.
  if (RemoteValues::Instance && RemoteValues::Instance->AdmobManager) {
    RemoteValues::Instance->AdmobManager->ShowRewardedAd(std::move(reward));
  }
}

}  // namespace game
