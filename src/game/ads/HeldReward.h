#pragma once
// A rewarded video's reward kept until someone says the video was watched to its end, the
// way a network reports it. Stand-ins for the video placements (scripts, the bot, tests)
// hold their requests in one of these.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace game {

class HeldReward {
 public:
  using Reward = std::function<void()>;

  /// Keeps `reward` for `placement`; a newer request replaces an unanswered one, so a
  /// reward is paid at most once.
  void Hold(Reward reward, const std::string& placement) {
    engine::log::Info("no rewarded video to show for " + placement + "; the reward waits to be granted");
    pending_ = std::move(reward);
    placement_ = placement;
  }
  /// A request is waiting for its reward.
  bool Pending() const { return static_cast<bool>(pending_); }
  /// The placement of the waiting request ("" when none waits).
  const std::string& Placement() const { return placement_; }
  /// Pays the waiting reward once; false when none was waiting.
  bool Grant() {
    if (!pending_) return false;
    Reward reward = std::move(pending_);
    pending_ = nullptr;
    placement_.clear();
    reward();
    return true;
  }

 private:
  Reward pending_;
  std::string placement_;
};

}  // namespace game
