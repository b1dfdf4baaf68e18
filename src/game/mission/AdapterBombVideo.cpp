#include "game/mission/AdapterBombVideo.h"

#include "engine/core/Log.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/MaxMediationController.h"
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
  const auto& record = remote->LoadRemoteValues.Rewarded.DirectControlled_Rewarded;
  if (record.AdType == "MAX" && remote->MAXManager) {
    remote->MAXManager->ShowRewardedAd(std::move(reward));
  } else if (remote->AdmobManager) {
    remote->AdmobManager->ShowRewardedAd(std::move(reward));
  }
}

}  // namespace game
