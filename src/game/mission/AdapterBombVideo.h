#pragma once
// The bomb video served by the ad adapters: the rewarded video of the network the
// configuration names for directly controlled rewarded placements, whose reward (paid
// when the network reports it earned) throws the bomb. The app provides it; tests that
// play without ad networks keep the held video.
#include "game/mission/BombVideoServices.h"

namespace game {

class AdapterBombVideo : public BombVideoServices {
 public:
  bool InternetReachable() override;
  void DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) override;
};

}  // namespace game
