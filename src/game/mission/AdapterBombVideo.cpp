#include "game/mission/AdapterBombVideo.h"

#include "engine/core/Log.h"
#include "game/ads/RemoteValues.h"

namespace game {

bool AdapterBombVideo::InternetReachable() {
  // The desktop build has no reachability reading of its own.
  return true;
}

void AdapterBombVideo::DirectControlled_Rewarded_Ad(Reward reward, const std::string& placementName) {
  auto* remote = RemoteValues::Instance;
  if (!remote) {
    engine::log::Info("no ad adapters in this run; no rewarded video for " + placementName);
    return;
  }
  // Through the placement: its record, the memory gate and the ad event
  // ("ThroughBomb_Max_DC_Rewarded") come with it.
  remote->DirectControlled_Rewarded_Ad(std::move(reward), placementName);
}

}  // namespace game
