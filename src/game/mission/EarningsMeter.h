#pragma once
// The earnings meter: what is left of the player car's damage allowance, as the car last
// reported it, and at the finish the basis of the mission's reward. Until the first
// impact it holds its authored starting value. The car keeps the allowance itself; the
// HUD's slider only shows this value, so the reward never depends on a widget.
#include <algorithm>

namespace game {

class EarningsMeter {
 public:
  /// An unconfigured meter reads 0 whatever it is told: a mission without one pays nothing.
  EarningsMeter() = default;
  /// The authored range and starting value (the start is kept inside the range).
  EarningsMeter(float min, float max, float start) : min_(min), max_(std::max(min, max)) { Set(start); }

  /// After an impact: the car's remaining allowance, kept inside the range as the meter shows it.
  void Set(float allowance) { value_ = std::clamp(allowance, min_, max_); }
  float Value() const { return value_; }

 private:
  float min_ = 0.f;
  float max_ = 0.f;
  float value_ = 0.f;
};

}  // namespace game
