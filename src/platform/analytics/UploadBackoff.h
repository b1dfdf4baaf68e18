#pragma once
// Exponential back-off between failed uploads: first, 2×first, 4×first … up to a ceiling,
// back to nothing after a success. No jitter: one game talks to its collector at a time.
#include <chrono>

namespace platform {

class UploadBackoff {
 public:
  UploadBackoff(std::chrono::milliseconds first, std::chrono::milliseconds ceiling);
  /// Records a failure; returns how long to wait before the next attempt.
  std::chrono::milliseconds Failure();
  /// Records a success; the next failure starts from the first delay again.
  void Success() { failures_ = 0; }
  /// Failures in a row so far.
  int Failures() const { return failures_; }

 private:
  std::chrono::milliseconds first_;
  std::chrono::milliseconds ceiling_;
  int failures_ = 0;
};

}  // namespace platform
