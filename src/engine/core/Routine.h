#pragma once
// Step routines: C++20 coroutines a behaviour starts to spread work over frames.
//
//   Routine Blink() {
//     co_await Seconds{0.5f};      // scaled time: holds while the game is paused
//     light.SetActive(false);
//     co_await NextFrame{};
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait. It stops when it returns, when it is stopped
// by handle or name, and when its behaviour is destroyed or its object deactivated.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, EndOfFrame, NextFixedStep, ScaledSeconds, RealSeconds };

/// Resume on the next frame, after the frame ticks.
struct NextFrame {};
/// Resume after this frame was rendered.
struct EndOfFrame {};
/// Resume after the next physics step.
struct NextFixedStep {};
/// Resume once this many scaled seconds have passed (never earlier than the next frame).
struct Seconds {
  float seconds = 0.f;
};
/// Resume once this many real seconds have passed, whatever the time scale.
struct RealSeconds {
  float seconds = 0.f;
};

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    float waitSeconds = 0.f;

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame) { return Suspend(WaitKind::NextFrame, 0.f); }
    std::suspend_always await_transform(EndOfFrame) { return Suspend(WaitKind::EndOfFrame, 0.f); }
    std::suspend_always await_transform(NextFixedStep) { return Suspend(WaitKind::NextFixedStep, 0.f); }
    std::suspend_always await_transform(Seconds s) { return Suspend(WaitKind::ScaledSeconds, s.seconds); }
    std::suspend_always await_transform(RealSeconds s) { return Suspend(WaitKind::RealSeconds, s.seconds); }

   private:
    std::suspend_always Suspend(WaitKind kind, float seconds) {
      wait = kind;
      waitSeconds = seconds;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Identifies one started routine; 0 is "none".
using RoutineId = std::uint64_t;

}  // namespace engine
