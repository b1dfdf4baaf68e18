#pragma once
// The review service on this build: requests and launches answer after a short delay on
// the service clock (so a headless run replays exactly), and whether each step succeeds is
// a setting, so both the rated and the failed path can be played.
#include <string>
#include <vector>

#include "engine/core/ServiceClock.h"
#include "platform/device/ReviewService.h"

namespace platform {

struct ReviewSettings {
  bool requestSucceeds = true;
  bool launchSucceeds = true;
  /// Seconds on the service clock until each answer.
  double latencySeconds = 0.5;
};

class SimulatedReviewService final : public ReviewService {
 public:
  explicit SimulatedReviewService(engine::ServiceClock& clock, ReviewSettings settings = {})
      : settings_(settings), timers_(clock) {}

  void RequestReviewFlow(Completion done) override;
  void LaunchReviewFlow(const ReviewInfo& info, Completion done) override;

  /// Flows launched and completed so far.
  int CompletedFlows() const { return completedFlows_; }

 private:
  void Schedule(ReviewResult result, Completion done);

  ReviewSettings settings_;
  std::vector<std::string> issuedTokens_;
  int completedFlows_ = 0;
  engine::ServiceTimers timers_;  // last: pending answers go with the service
};

}  // namespace platform
