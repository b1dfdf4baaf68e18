/*
 * Passes the multiplier to the result screen and rewrites its offer at once: factor 3 on a
 * missionReward of 200 shows 600.
 */
#include "game/mission/RewardBar.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/mission/GameComplete.h"

namespace game {

void RewardBar::RewardValue(int rewardFactor) {
  if (!_complete) return;
  _complete->rewardMultiplyFactor = rewardFactor;
  if (_complete->doubleRewardEarning) {
    _complete->doubleRewardEarning->text = std::to_string(rewardFactor * _complete->missionReward);
  }
}

}  // namespace game
