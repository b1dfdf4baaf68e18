#pragma once
// The bomb video served through the directly controlled rewarded placement
// (RemoteValues::DirectControlled_Rewarded_Ad with "ThroughBomb"), whose reward (paid when
// the network reports it earned) throws the bomb. The app provides it; tests that
// play without ad networks keep the held video.
#include "game/mission/BombVideoServices.h"

namespace game {

class AdapterBombVideo : public BombVideoServices {
 public:
  bool InternetReachable() override;
  void DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) override;
};

}  // namespace game
