#pragma once
// The mediation network's adapter. For now it carries the one unit identifier per format
// that the configuration hands it, used at the next load.
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class MaxMediationController : public engine::Behaviour {
 public:
  std::string BannerAdUnitId;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string MRecAdUnitId;
};

}  // namespace game
