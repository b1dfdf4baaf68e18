#include "platform/device/SimulatedReviewService.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace platform {

SimulatedReviewService::SimulatedReviewService(engine::Engine& engine, ReviewSettings settings)
    : engine_(engine), settings_(settings) {
  hook_ = engine_.AddHook(engine::Phase::Tweens, [this] { DeliverDue(); });
}

SimulatedReviewService::~SimulatedReviewService() { engine_.RemoveHook(hook_); }

void SimulatedReviewService::RequestReviewFlow(Completion done) {
  if (!settings_.requestSucceeds) {
    Schedule({.error = "the review service is not available", .info = {}}, std::move(done));
    return;
  }
  const std::string token = "review-" + std::to_string(issuedTokens_.size() + 1);
  issuedTokens_.push_back(token);
  Schedule({.error = {}, .info = {.token = token}}, std::move(done));
}

void SimulatedReviewService::LaunchReviewFlow(const ReviewInfo& info, Completion done) {
  const auto issued = std::find(issuedTokens_.begin(), issuedTokens_.end(), info.token);
  if (issued == issuedTokens_.end()) {
    Schedule({.error = "no review flow was requested for this information", .info = {}}, std::move(done));
    return;
  }
  // Review information serves one flow only.
  issuedTokens_.erase(issued);
  if (!settings_.launchSucceeds) {
    Schedule({.error = "the review flow could not be shown", .info = {}}, std::move(done));
    return;
  }
  ++completedFlows_;
  Schedule({}, std::move(done));
}

void SimulatedReviewService::Schedule(ReviewResult result, Completion done) {
  pending_.push_back({engine_.time.unscaledTime + settings_.latencySeconds, std::move(result), std::move(done)});
}

void SimulatedReviewService::DeliverDue() {
  // Taken out first: a completion may ask for the next step, which schedules anew.
  std::vector<Answer> due;
  const double now = engine_.time.unscaledTime;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->dueAt <= now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& answer : due)
    if (answer.done) answer.done(answer.result);
}

}  // namespace platform
