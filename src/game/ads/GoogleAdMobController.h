#pragma once
// The first ad network's adapter. For now it carries the unit identifiers the
// configuration hands it; each list is a waterfall, tried in order at the next load.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class GoogleAdMobController : public engine::Behaviour {
 public:
  std::vector<std::string> Admob_Banner_Ids;
  std::vector<std::string> Admob_SquareBanner_Ids;
  std::vector<std::string> Admob_Interstitial_Id;
  std::vector<std::string> Admob_Rewarded_Id;
  std::vector<std::string> Admob_AppOpen_Id;
};

}  // namespace game
