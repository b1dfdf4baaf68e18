#pragma once
// Keeps every running step routine and resumes each at the point of the frame it waits for.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Runs `routine` up to its first wait and keeps it; returns 0 if it already finished.
  RoutineId Start(Behaviour* owner, std::string name, Routine routine);
  void Stop(RoutineId id);
  /// Stops every routine of `owner` started under `name`.
  void Stop(const Behaviour* owner, const std::string& name);
  void StopAll(const Behaviour* owner);
  bool IsRunning(RoutineId id) const;
  std::size_t RunningCount() const;

  /// Resumes every routine waiting for `kind` whose wait is over.
  void Resume(WaitKind kind);
  /// Frees the frames of finished and stopped routines.
  void Compact();

 private:
  struct Entry {
    RoutineId id = 0;
    const Behaviour* owner = nullptr;
    std::string name;
    Routine::Handle handle;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0.0;
    long suspendedFrame = 0;
    bool running = false;
    bool dead = false;
  };
  bool Due(const Entry& e, WaitKind kind) const;
  /// Resumes entry `index`; returns false when the routine finished or was stopped.
  bool Step(std::size_t index);
  void Arm(Entry& e);
  void Kill(Entry& e);

  const Time& time_;
  std::vector<Entry> entries_;
  RoutineId nextId_ = 1;
};

}  // namespace engine
