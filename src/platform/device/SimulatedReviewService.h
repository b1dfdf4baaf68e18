#pragma once
// The review service on this build: requests and launches answer after a short delay on
// the game's unscaled clock (so a headless run replays exactly), and whether each step
// succeeds is a setting, so both the rated and the failed path can be played.
#include <string>
#include <vector>

#include "platform/device/ReviewService.h"

namespace engine {
class Engine;
}

namespace platform {

struct ReviewSettings {
  bool requestSucceeds = true;
  bool launchSucceeds = true;
  /// Unscaled game seconds until each answer.
  double latencySeconds = 0.5;
};

class SimulatedReviewService final : public ReviewService {
 public:
  SimulatedReviewService(engine::Engine& engine, ReviewSettings settings = {});
  ~SimulatedReviewService() override;
  SimulatedReviewService(const SimulatedReviewService&) = delete;
  SimulatedReviewService& operator=(const SimulatedReviewService&) = delete;

  void RequestReviewFlow(Completion done) override;
  void LaunchReviewFlow(const ReviewInfo& info, Completion done) override;

  /// Flows launched and completed so far.
  int CompletedFlows() const { return completedFlows_; }

 private:
  struct Answer {
    double dueAt;
    ReviewResult result;
    Completion done;
  };
  void Schedule(ReviewResult result, Completion done);
  void DeliverDue();

  engine::Engine& engine_;
  ReviewSettings settings_;
  std::vector<Answer> pending_;
  std::vector<std::string> issuedTokens_;
  int completedFlows_ = 0;
  int hook_ = 0;
};

}  // namespace platform
