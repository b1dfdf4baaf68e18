/*
 * Runs coroutines from one list and decides when each goes on. Start and Resume both go through
 * Step, which resumes an entry, then either frees it or lets Arm copy the new wait from its
 * promise for Due to check in a later pass. A stopped entry is marked dead but stays in the list
 * until Compact, so indices hold during a pass.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Rethrows to tell standard exceptions from others. Returning normally sends the coroutine to its
// final suspend, so Step finds it done and frees it.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    log::Error(std::string("step routine failed: ") + e.what());
  } catch (...) {
    log::Error("step routine failed with an unknown exception");
  }
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) {
    if (e.handle) e.handle.destroy();
  }
}

RoutineId RoutineScheduler::Start(Behaviour* owner, std::string name, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  entries_.push_back(Entry{nextId_++, owner, std::move(name), handle});
  const std::size_t index = entries_.size() - 1;
  const RoutineId id = entries_[index].id;
  return Step(index) ? id : 0;
}

bool RoutineScheduler::Step(std::size_t index) {
  Routine::Handle handle = entries_[index].handle;
  entries_[index].running = true;
  handle.resume();
  // The routine may have started others, so the vector may have moved.
  Entry& e = entries_[index];
  e.running = false;
  // A stop requested during resume only set dead; running is false by now, so Kill can free the
  // frame.
  if (e.dead || handle.done()) {
    Kill(e);
    return false;
  }
  Arm(e);
  return true;
}

void RoutineScheduler::Arm(Entry& e) {
  const auto& promise = e.handle.promise();
  e.wait = promise.wait;
  e.suspendedFrame = time_.frameCount;
  if (e.wait == WaitKind::ScaledSeconds) e.wakeAt = time_.time + promise.waitSeconds;
  if (e.wait == WaitKind::RealSeconds) e.wakeAt = time_.realtimeSinceStartup + promise.waitSeconds;
}

void RoutineScheduler::Kill(Entry& e) {
  e.dead = true;
  // A routine stopped from inside itself is freed after it suspends, never while it runs.
  if (e.handle && !e.running) {
    e.handle.destroy();
    e.handle = {};
  }
}

bool RoutineScheduler::Due(const Entry& e, WaitKind kind) const {
  if (e.dead || e.running || e.wait != kind) return false;
  // As a double, 0.1f is about 0.1000000015, so without the slack a wait begun at 2.0 would miss a
  // clock reading 2.1 and lose a frame.
  constexpr double kSlack = 1e-5;  // float delays against double clocks
  switch (kind) {
    // Strictly greater: a routine suspended in frame 7 is not due before frame 8.
    case WaitKind::NextFrame: return time_.frameCount > e.suspendedFrame;
    case WaitKind::ScaledSeconds: return time_.frameCount > e.suspendedFrame && time_.time + kSlack >= e.wakeAt;
    case WaitKind::RealSeconds:
      return time_.frameCount > e.suspendedFrame && time_.realtimeSinceStartup + kSlack >= e.wakeAt;
    case WaitKind::EndOfFrame:
    // These need no frame check: a pass visits each index once, so a routine that waits for the
    // same kind again holds until the next pass.
    case WaitKind::NextFixedStep: return true;
    case WaitKind::None: return false;
  }
  return false;
}

void RoutineScheduler::Resume(WaitKind kind) {
  // Routines armed during this pass wait for the next one: count only what is here now.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!Due(entries_[i], kind)) continue;
    Step(i);
  }
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e.id == id && !e.dead) Kill(e);
  }
}

void RoutineScheduler::Stop(const Behaviour* owner, const std::string& name) {
  for (auto& e : entries_) {
    if (e.owner == owner && e.name == name && !e.dead) Kill(e);
  }
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
  for (auto& e : entries_) {
    if (e.owner == owner && !e.dead) Kill(e);
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id && !e.dead; });
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

// Erasing shifts later entries down, so this must not run while Resume or Step holds an index.
void RoutineScheduler::Compact() {
  for (auto& e : entries_) {
    if (e.dead && e.handle && !e.running) {
      e.handle.destroy();
      e.handle = {};
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.dead && !e.handle; });
}

}  // namespace engine
