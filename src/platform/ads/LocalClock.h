#pragma once
// The phone's local date and time, for rules that count hours rather than frames (an
// app-open ad may be shown for four hours after it loaded). Tests and scripts move it on.
#include <chrono>

namespace platform {

class LocalClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  virtual ~LocalClock() = default;
  virtual TimePoint Now() const = 0;
};

/// The machine's own clock, moved on by `Advance` (for "the player came back hours later").
class SystemLocalClock : public LocalClock {
 public:
  TimePoint Now() const override { return std::chrono::system_clock::now() + offset_; }
  void Advance(std::chrono::seconds by) { offset_ += by; }

 private:
  std::chrono::seconds offset_{0};
};

}  // namespace platform
