/*
 * Keeps menu video rewards in one HeldReward until they are granted, and finds the ad services an
 * engine uses, creating the RemoteValues-backed ones on first need.
 */
#include "game/ads/MenuAdServices.h"

#include <memory>

#include "engine/core/Engine.h"
#include "game/ads/RemoteValuesMenuAds.h"

namespace game {

void HeldMenuVideos::UnlockVehicle_Rewarded_Ad(Reward reward) { held_.Hold(std::move(reward), "UnlockVehicle"); }

void HeldMenuVideos::DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) {
  held_.Hold(std::move(reward), placementName);
}

void HeldMenuVideos::MAX_ShowRewardedAd(Reward reward) { held_.Hold(std::move(reward), "MAX test"); }

void HeldMenuVideos::Admob_ShowRewardedAd(Reward reward) { held_.Hold(std::move(reward), "Admob test"); }

MenuAdServices& MenuAds(engine::Engine& engine) {
  if (auto* provided = engine.services.Get<MenuAdServices>()) return *provided;
  return engine.services.Own<MenuAdServices>(std::make_unique<RemoteValuesMenuAds>());
}

// The cast yields null when the services are not HeldMenuVideos, so such a run returns false and
// pays nothing.
bool GrantMenuVideoReward(engine::Engine& engine) {
  auto* held = dynamic_cast<HeldMenuVideos*>(&MenuAds(engine));
  return held && held->GrantReward();
}

}  // namespace game
