#pragma once
// The only door from other threads into the game: work posted here runs on the main
// thread at the start of the next frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  /// Queues `work` from any thread.
  void Post(std::function<void()> work);
  /// Runs everything queued so far, in order; called once per frame by the engine.
  void Drain();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
