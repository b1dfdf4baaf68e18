#pragma once
// Delayed calls by method name, as behaviours schedule them: Invoke("GameFail", 3).
// The methods are registered by name on the behaviour once; the timers run on scaled time.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;

class DelayedCalls {
 public:
  explicit DelayedCalls(const Time& time) : time_(time) {}

  /// Calls `owner`'s method `name` after `delay` scaled seconds, then every `repeatRate`
  /// seconds if that is above 0.
  void Schedule(Behaviour& owner, std::string name, float delay, float repeatRate = 0.f);
  void Cancel(const Behaviour* owner, const std::string& name);
  void CancelAll(const Behaviour* owner);
  bool IsPending(const Behaviour* owner, const std::string& name) const;
  bool IsPending(const Behaviour* owner) const;
  /// Runs every call whose time has come, earliest first.
  void RunDue();

 private:
  struct Entry {
    WeakRef<Behaviour> target;
    const Behaviour* owner = nullptr;
    std::string name;
    double dueAt = 0.0;
    float repeatRate = 0.f;
    std::uint64_t order = 0;
    bool cancelled = false;
  };
  const Time& time_;
  std::vector<Entry> entries_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
