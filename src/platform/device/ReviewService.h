#pragma once
// The store's in-app review service: ask for a review flow (the answer carries the review
// information, or an error), then launch the flow with that information (it completes or
// fails). Answers arrive on the main thread.
#include <functional>
#include <string>

namespace platform {

struct ReviewInfo {
  /// The service's own token for one flow; a launch needs the one it handed out.
  std::string token;
};

struct ReviewResult {
  /// Empty on success; otherwise why the service said no.
  std::string error;
  /// The review information, on a successful request.
  ReviewInfo info;
  bool Ok() const { return error.empty(); }
};

class ReviewService {
 public:
  using Completion = std::function<void(const ReviewResult&)>;
  virtual ~ReviewService() = default;
  /// Asks for a review flow; `done` gets the review information or an error.
  virtual void RequestReviewFlow(Completion done) = 0;
  /// Shows the review flow `info` belongs to; `done` tells whether it completed.
  virtual void LaunchReviewFlow(const ReviewInfo& info, Completion done) = 0;
};

}  // namespace platform
