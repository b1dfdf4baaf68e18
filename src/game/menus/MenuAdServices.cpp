/*
 * Chooses the ad service the menus talk to, and implements one that shows no video but holds the
 * reward until it is granted by hand. The ad requests all end in Hold, which has a single slot;
 * GrantMenuVideoReward later pays out what is in it.
 */
#include "game/menus/MenuAdServices.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/menus/RemoteValuesMenuAds.h"

namespace game {

void HeldMenuVideos::Hold(Reward reward, const std::string& placement) {
  engine::log::Info("no rewarded video to show for " + placement + "; the reward waits to be granted");
  // A newer request replaces an unanswered one: a reward is paid at most once.
  pending_ = std::move(reward);
  pendingPlacement_ = placement;
}

void HeldMenuVideos::UnlockVehicle_Rewarded_Ad(Reward reward) { Hold(std::move(reward), "UnlockVehicle"); }

void HeldMenuVideos::DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) {
  Hold(std::move(reward), placementName);
}

void HeldMenuVideos::MAX_ShowRewardedAd(Reward reward) { Hold(std::move(reward), "MAX test"); }

void HeldMenuVideos::Admob_ShowRewardedAd(Reward reward) { Hold(std::move(reward), "Admob test"); }

bool HeldMenuVideos::GrantReward() {
  if (!pending_) return false;
  // The slot is emptied before the reward runs, so a reward that requests another video keeps that
  // new request, and a second grant finds nothing.
  Reward reward = std::move(pending_);
  pending_ = nullptr;
  pendingPlacement_.clear();
  reward();
  return true;
}

MenuAdServices& MenuAds(engine::Engine& engine) {
  if (auto* provided = engine.services.Get<MenuAdServices>()) return *provided;
  return engine.services.Own<MenuAdServices>(std::make_unique<RemoteValuesMenuAds>());
}

bool GrantMenuVideoReward(engine::Engine& engine) {
  // The cast gives null for a service that holds no rewards, so false means either that or nothing
  // pending.
  auto* held = dynamic_cast<HeldMenuVideos*>(&MenuAds(engine));
  return held && held->GrantReward();
}

}  // namespace game
