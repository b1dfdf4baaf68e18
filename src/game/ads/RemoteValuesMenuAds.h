#pragma once
// The menu screens' ad requests in the game: every one goes to RemoteValues' placement
// operations, which read their records, pass the memory gate, report the ad event and ask
// the network the record names. Without RemoteValues (a scene started without the splash)
// nothing is shown and no reward is paid.
#include "game/ads/MenuAdServices.h"

namespace game {

class RemoteValuesMenuAds : public MenuAdServices {
 public:
  bool InternetReachable() override;
  void Hide_All_Banner_Ad() override;
  void Show_GamePlay_Banner_Ad() override;
  void Show_VehicleSelection_Banner_Ad() override;
  void UnlockVehicle_Rewarded_Ad(Reward reward) override;
  void DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) override;
  /// The mediation test video ("TestAd").
  void MAX_ShowRewardedAd(Reward reward) override;
  /// The first network's test video: no record, no memory gate, no ad event.
  void Admob_ShowRewardedAd(Reward reward) override;
};

}  // namespace game
