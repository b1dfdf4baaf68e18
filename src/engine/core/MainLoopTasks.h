#pragma once
// Work that runs on a thread of its own where there are threads. A build without them (the
// browser page) registers it here instead, and each engine frame runs one step of every
// task on the main thread, so the work still moves on between frames.
#include <cstdint>
#include <functional>

namespace engine {

/// False in a build without threads: there, work that would have a thread of its own runs
/// as a main-loop task instead.
#ifdef PEDALRUSH_NO_THREADS
inline constexpr bool kBuildHasThreads = false;
#else
inline constexpr bool kBuildHasThreads = true;
#endif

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
