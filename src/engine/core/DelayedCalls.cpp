/*
 * Keeps timers as a flat list of entries, each with an owner, a method name and a due time.
 * Cancelling only marks an entry; RunDue skips marked ones and is the one place that erases them,
 * so the indices it gathers stay valid while the called methods schedule or cancel.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace engine {

void DelayedCalls::Schedule(Behaviour& owner, std::string name, float delay, float repeatRate) {
  // A negative delay counts as 0. The order number settles ties, so calls due at the same time run
  // as they were scheduled.
  entries_.push_back(Entry{&owner, &owner, std::move(name), time_.time + std::max(0.f, delay), repeatRate,
                           nextOrder_++});
}

void DelayedCalls::Cancel(const Behaviour* owner, const std::string& name) {
  for (auto& e : entries_) {
    if (e.owner == owner && e.name == name) e.cancelled = true;
  }
}

void DelayedCalls::CancelAll(const Behaviour* owner) {
  for (auto& e : entries_) {
    if (e.owner == owner) e.cancelled = true;
  }
}

bool DelayedCalls::IsPending(const Behaviour* owner, const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.cancelled && e.owner == owner && e.name == name && e.target.Get();
  });
}

bool DelayedCalls::IsPending(const Behaviour* owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.cancelled && e.owner == owner && e.target.Get(); });
}

void DelayedCalls::RunDue() {
  constexpr double kSlack = 1e-5;  // float delays against double clocks
  const double now = time_.time + kSlack;
  // Due entries are picked before any call runs, so one scheduled by a called method waits for the
  // next RunDue, even with a delay of 0.
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].cancelled && entries_[i].dueAt <= now) due.push_back(i);
  }
  std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
    const Entry& x = entries_[a];
    const Entry& y = entries_[b];
    return x.dueAt != y.dueAt ? x.dueAt < y.dueAt : x.order < y.order;
  });
  for (std::size_t index : due) {
    // Calls may schedule or cancel others; entries only grow during this loop.
    if (entries_[index].cancelled) continue;
    Behaviour* target = entries_[index].target.Get();
    // Copied because the call below may schedule more and reallocate entries_.
    const std::string name = entries_[index].name;
    if (entries_[index].repeatRate > 0.f) {
      // Steps from the due time, not from now, so repeats don't drift. An entry due at 1.0 with
      // rate 0.5, reached at 2.0, runs once and is next due at 1.5, so it catches up one call per
      // pass.
      entries_[index].dueAt += entries_[index].repeatRate;
    } else {
      // Marked before the call, so IsPending already says no inside the method and a fresh Invoke
      // there adds its own entry.
      entries_[index].cancelled = true;
    }
    if (target) target->CallInvokable(name);
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.target.Get(); });
}

}  // namespace engine
