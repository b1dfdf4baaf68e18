#pragma once
// What the garage, upgrade and test-counter screens ask of the ad placements: the banners
// around the garage, the car-unlock and upgrade videos, the two networks' test videos, and
// whether the device has a network connection. The names are those of the placement
// operations. The game uses RemoteValuesMenuAds; a test or a QA run provides its own
// through engine::Services, such as HeldMenuVideos.
#include <functional>
#include <string>

#include "game/ads/HeldReward.h"

namespace engine {
class Engine;
}

namespace game {

class MenuAdServices {
 public:
  /// Runs once, when the player has earned the reward of a rewarded video.
  using Reward = std::function<void()>;

  virtual ~MenuAdServices() = default;

  /// The device reports a network connection (the video controls need one).
  virtual bool InternetReachable() = 0;
  virtual void Hide_All_Banner_Ad() = 0;
  virtual void Show_GamePlay_Banner_Ad() = 0;
  virtual void Show_VehicleSelection_Banner_Ad() = 0;
  /// The garage's video unlock; `reward` never runs when no video is watched to the end.
  virtual void UnlockVehicle_Rewarded_Ad(Reward reward) = 0;
  /// A video shown straight away under `placementName` ("Upgrades").
  virtual void DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) = 0;
  /// The test counter's videos, straight through one network each.
  virtual void MAX_ShowRewardedAd(Reward reward) = 0;
  virtual void Admob_ShowRewardedAd(Reward reward) = 0;
};

/// Shows no video and no banner: the last video request is kept and its reward is paid
/// only when GrantReward is called, the way a network reports a video watched to its end.
/// Scripts, the bot and tests use that to earn a car, an upgrade or a test reward.
class HeldMenuVideos : public MenuAdServices {
 public:
  bool InternetReachable() override { return online; }
  void Hide_All_Banner_Ad() override {}
  void Show_GamePlay_Banner_Ad() override {}
  void Show_VehicleSelection_Banner_Ad() override {}
  void UnlockVehicle_Rewarded_Ad(Reward reward) override;
  void DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) override;
  void MAX_ShowRewardedAd(Reward reward) override;
  void Admob_ShowRewardedAd(Reward reward) override;

  /// What InternetReachable answers; a test switches the network off with it.
  bool online = true;
  /// The placement of the request waiting for its reward ("" when none waits).
  const std::string& PendingPlacement() const { return held_.Placement(); }
  /// Pays the waiting reward once; false when none was waiting.
  bool GrantReward() { return held_.Grant(); }

 private:
  HeldReward held_;
};

/// The menu ad services of `engine`: the one provided, else the placements of RemoteValues.
MenuAdServices& MenuAds(engine::Engine& engine);
/// Pays the menu video waiting in `engine`'s HeldMenuVideos; false when none waits (or
/// the placements serve the videos).
bool GrantMenuVideoReward(engine::Engine& engine);

}  // namespace game
