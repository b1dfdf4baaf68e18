#pragma once
// The clock every simulated outside service answers on (ad networks, consent, review,
// the analytics SDKs' dependency check). A real SDK answers after some real time; ours
// answer after the same delay on this clock instead, so a seeded headless run gives the
// same answers in the same frames on a fast machine and on a slow one.
//
// The engine owns one (`Engine::serviceClock`) and moves it to the run's real time at the
// start of every frame, right after the main-thread queue: headless, that is the sum of the
// fixed frame durations (the game's clock); in a window it follows the wall clock, frame
// by frame. Answers therefore always run on the main thread, between frames' game logic.
//
// How a simulated SDK uses it:
//
//   class SimulatedThing {
//    public:
//     explicit SimulatedThing(engine::ServiceClock& clock) : timers_(clock) {}
//     void Load(Done done) { timers_.After(0.4, [done] { done(Result::Loaded); }); }
//    private:
//     engine::ServiceTimers timers_;  // last member: pending answers die with the SDK
//   };
//
// Tests without an engine build a ServiceClock of their own and call AdvanceBy.
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace engine {

class ServiceClock {
 public:
  using Id = std::uint64_t;

  /// Runs `answer` once `seconds` (>= 0) have passed on this clock; callable from any thread.
  Id After(double seconds, std::function<void()> answer);
  /// Drops a pending answer; false when it already ran or was dropped.
  bool Cancel(Id id);
  /// Seconds on this clock; inside an answer, the moment that answer was due.
  double Now() const;
  /// Moves the clock to `now` (never back), running every answer due by then in order of
  /// due time, then of scheduling; answers scheduled meanwhile run too if due by `now`.
  void AdvanceTo(double now);
  void AdvanceBy(double seconds) { AdvanceTo(Now() + seconds); }
  /// Answers still waiting.
  std::size_t Pending() const;

 private:
  struct Entry {
    double dueAt;
    Id id;
    std::function<void()> answer;
  };
  /// Takes the earliest entry due by `limit` out of the list; false when there is none.
  bool TakeDue(double limit, Entry& taken);

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  double now_ = 0.0;
  Id nextId_ = 1;
};

/// The answers one service has pending on a clock; destroying it (or CancelAll) drops
/// them, so an answer never reaches a service that is gone. Not for use across threads.
class ServiceTimers {
 public:
  explicit ServiceTimers(ServiceClock& clock) : clock_(clock) {}
  ~ServiceTimers() { CancelAll(); }
  ServiceTimers(const ServiceTimers&) = delete;
  ServiceTimers& operator=(const ServiceTimers&) = delete;

  /// Runs `answer` after `seconds` on the clock, unless cancelled first.
  ServiceClock::Id After(double seconds, std::function<void()> answer);
  void Cancel(ServiceClock::Id id);
  void CancelAll();
  ServiceClock& Clock() { return clock_; }

 private:
  ServiceClock& clock_;
  std::unordered_set<ServiceClock::Id> pending_;
};

}  // namespace engine
