#pragma once
// The menu screens' ad services in the game: banners and videos go to RemoteValues'
// instance, the test videos straight to its two adapters. Without RemoteValues (a scene
// started without the splash) nothing is shown and no reward ever runs.
#include "game/menus/MenuAdServices.h"

namespace game {

class RemoteValuesMenuServices : public MenuAdServices {
 public:
  bool InternetReachable() override;
  void Hide_All_Banner_Ad() override;
  void Show_GamePlay_Banner_Ad() override;
  void Show_VehicleSelection_Banner_Ad() override;
  void UnlockVehicle_Rewarded_Ad(Reward reward) override;
  void DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) override;
  void MAX_ShowRewardedAd(Reward reward) override;
  void Admob_ShowRewardedAd(Reward reward) override;
};

}  // namespace game
