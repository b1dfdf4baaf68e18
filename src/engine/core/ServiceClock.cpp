#include "engine/core/ServiceClock.h"

#include <algorithm>
#include <memory>

namespace engine {

ServiceClock::Id ServiceClock::After(double seconds, std::function<void()> answer) {
  std::lock_guard lock(mutex_);
  const Id id = nextId_++;
  entries_.push_back({now_ + std::max(0.0, seconds), id, std::move(answer)});
  return id;
}

bool ServiceClock::Cancel(Id id) {
  std::lock_guard lock(mutex_);
  const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

double ServiceClock::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

std::size_t ServiceClock::Pending() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

bool ServiceClock::TakeDue(double limit, Entry& taken) {
  std::lock_guard lock(mutex_);
  // Ids grow with scheduling, so (due, id) is the order the answers were promised in.
  const auto earliest = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.id < b.id;
  });
  if (earliest == entries_.end() || earliest->dueAt > limit) {
    now_ = std::max(now_, limit);
    return false;
  }
  taken = std::move(*earliest);
  entries_.erase(earliest);
  now_ = std::max(now_, taken.dueAt);
  return true;
}

void ServiceClock::AdvanceTo(double now) {
  // The lock is not held while an answer runs: answers schedule and cancel freely.
  Entry due{};
  while (TakeDue(now, due)) {
    if (due.answer) due.answer();
  }
}

ServiceClock::Id ServiceTimers::After(double seconds, std::function<void()> answer) {
  // The id is known only after scheduling; the answer looks itself up through a shared slot.
  auto slot = std::make_shared<ServiceClock::Id>(0);
  const ServiceClock::Id id = clock_.After(seconds, [this, slot, answer = std::move(answer)] {
    pending_.erase(*slot);
    if (answer) answer();
  });
  *slot = id;
  pending_.insert(id);
  return id;
}

void ServiceTimers::Cancel(ServiceClock::Id id) {
  if (pending_.erase(id)) clock_.Cancel(id);
}

void ServiceTimers::CancelAll() {
  for (const auto id : pending_) clock_.Cancel(id);
  pending_.clear();
}

}  // namespace engine
