#pragma once
// Work that runs on a thread of its own where there are threads. A build without them (the
// browser page) registers it here instead, and each engine frame runs one step of every
// task on the main thread, so the work still moves on between frames.
#include <cstdint>
#include <functional>

namespace engine {

class MainLoopTasks {
 public:
  using Id = std::uint64_t;
  /// `step` must return quickly: it runs inside a frame.
  static Id Add(std::function<void()> step);
  static void Remove(Id id);
  /// One step of every task; a task may add or remove tasks while it runs.
  static void RunOnce();
};

}  // namespace engine
