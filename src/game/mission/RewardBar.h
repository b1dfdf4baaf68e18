#pragma once
// On the reward bar's animated object: the bar's animation raises RewardValue for each
// multiplier segment its needle reaches, and the result screen offers that multiple.
#include "engine/core/Behaviour.h"

namespace game {

class GameComplete;

class RewardBar : public engine::Behaviour {
 public:
  GameComplete* _complete = nullptr;

  /// The needle reached the segment of multiplier `rewardFactor`.
  void RewardValue(int rewardFactor);
};

}  // namespace game
