/*
 * Answers review requests and launches through timers, with settings choosing success or failure.
 * A successful request stores a token, and a launch must present a stored one, which it uses up.
 * Every answer goes through Schedule, so none is delivered inside the call itself.
 */
#include "platform/device/SimulatedReviewService.h"

#include <algorithm>

namespace platform {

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
  // The token is already spent here, so a failed launch needs a new request.
  if (!settings_.launchSucceeds) {
    Schedule({.error = "the review flow could not be shown", .info = {}}, std::move(done));
    return;
  }
  // Counted at launch, before the delayed answer arrives.
  ++completedFlows_;
  Schedule({}, std::move(done));
}

void SimulatedReviewService::Schedule(ReviewResult result, Completion done) {
  timers_.After(settings_.latencySeconds, [result = std::move(result), done = std::move(done)] {
    // An empty completion is allowed; its answer is dropped.
    if (done) done(result);
  });
}

}  // namespace platform
