// One frame, in order. This is the only place the order is written down.
//
//  0. platform clocks advance (the ad SDKs' own time); if the game is suspended (a
//     full-screen ad or the app in the background holds the screen), the frame only
//     draws (render hooks) and ends here
//  1. clocks advance (scaled time = capped real frame time × time scale)
//  2. work posted from other threads runs (main-thread queue), then the answers of
//     simulated services due by the run's real time (headless: the sum of frame durations)
//  3. pending Start calls
//  4. physics steps of 0.02 s, as many as the accumulated scaled time holds; each step:
//       behaviours' physics ticks → vehicle systems → world step and contact callbacks
//       → routines waiting for the physics step
//  5. Start calls for behaviours created during the physics steps
//  6. frame ticks
//  7. routines waiting for the next frame, then those waiting on scaled and real seconds
//  8. delayed calls whose time has come
//  9. tweens
// 10. late ticks
// 11. render
// 12. routines waiting for the end of the frame
// 13. deferred destruction, then registry compaction
// 14. a scene load asked for during the frame
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/MainLoopTasks.h"

namespace engine {

void Engine::Tick(double frameSeconds) {
  for (std::size_t i = 0; i < platformClocks_.size(); ++i) platformClocks_[i].advance(frameSeconds);
  if (suspended && suspended()) {
    ++suspendedFrames;
    time.realtimeSinceStartup += frameSeconds;
    RunHooks(Phase::Render);
    return;
  }
  AdvanceClocks(frameSeconds);
  mainThread.Drain();
  MainLoopTasks::RunOnce();
  serviceClock.AdvanceTo(time.realtimeSinceStartup);
  RunStarts();

  // The accumulator holds scaled time: with time scale 0 no step runs at all.
  constexpr double kSlack = 1e-7;
  fixedAccumulator_ += time.deltaTime;
  while (fixedAccumulator_ + kSlack >= time.fixedDeltaTime) {
    fixedAccumulator_ -= time.fixedDeltaTime;
    RunFixedStep();
  }
  if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;

  RunStarts();
  RunTicks(Behaviour::kFrameTick);
  routines.Resume(WaitKind::NextFrame);
  routines.Resume(WaitKind::ScaledSeconds);
  routines.Resume(WaitKind::RealSeconds);
  delayedCalls.RunDue();
  RunHooks(Phase::Tweens);
  RunTicks(Behaviour::kLateTick);
  RunHooks(Phase::Render);
  routines.Resume(WaitKind::EndOfFrame);
  ProcessDestroyQueue();
  Compact();
  if (auto next = scenes.PendingLoad()) SwitchScene(*next);
}

void Engine::AdvanceClocks(double frameSeconds) {
  const float capped = std::min(static_cast<float>(frameSeconds), time.maximumDeltaTime);
  time.unscaledDeltaTime = capped;
  time.deltaTime = capped * time.timeScale;
  time.time += time.deltaTime;
  time.unscaledTime += capped;
  time.realtimeSinceStartup += frameSeconds;
  ++time.frameCount;
}

void Engine::RunFixedStep() {
  const float frameDelta = time.deltaTime;
  time.inFixedTimeStep = true;
  time.deltaTime = time.fixedDeltaTime;
  time.fixedTime += time.fixedDeltaTime;
  RunTicks(Behaviour::kFixedTick);
  RunHooks(Phase::BeforePhysicsStep);
  RunHooks(Phase::PhysicsStep);
  routines.Resume(WaitKind::NextFixedStep);
  time.inFixedTimeStep = false;
  time.deltaTime = frameDelta;
}

namespace {

// Where a tick kind's list sits in Engine::tickers_.
constexpr std::size_t TickerSlot(std::uint8_t tick) {
  return tick == Behaviour::kFixedTick ? 0 : tick == Behaviour::kFrameTick ? 1 : 2;
}

}  // namespace

void Engine::RunTicks(std::uint8_t tick) {
  // Behaviours woken during this pass join the list but are not started, so they wait.
  // A tick a behaviour does not override clears its bit the first time it runs; the copy in
  // tickMasks_ follows, and the behaviour leaves this kind's list after the pass.
  std::vector<std::uint32_t>& list = tickers_[TickerSlot(tick)];
  bool finished = false;
  ++tickPasses_;
  // Indexes, not iterators: a tick may wake behaviours, which grows the list.
  for (std::size_t r = 0; r < list.size(); ++r) {
    const std::uint32_t i = list[r];
    Behaviour* b = behaviours_[i];
    if (!b || !b->WantsTick(tick)) continue;
    switch (tick) {
      case Behaviour::kFixedTick: b->FixedUpdate(); break;
      case Behaviour::kFrameTick: b->Update(); break;
      default: b->LateUpdate(); break;
    }
    if (i < behaviours_.size() && behaviours_[i] == b) {
      tickMasks_[i] = b->tickMask_;
      finished = finished || !(tickMasks_[i] & tick);
    }
  }
  // Only the outermost pass edits the list, so a pass run from inside a tick walks it whole.
  if (--tickPasses_ == 0 && finished) {
    std::erase_if(list, [this, tick](std::uint32_t i) { return !behaviours_[i] || !(tickMasks_[i] & tick); });
  }
}

void Engine::JoinTickers(std::size_t index, std::uint8_t mask) {
  for (std::uint8_t tick : {Behaviour::kFixedTick, Behaviour::kFrameTick, Behaviour::kLateTick}) {
    if (mask & tick) tickers_[TickerSlot(tick)].push_back(static_cast<std::uint32_t>(index));
  }
}

void Engine::RebuildTickers() {
  for (auto& list : tickers_) list.clear();
  for (std::size_t i = 0; i < behaviours_.size(); ++i) JoinTickers(i, tickMasks_[i]);
}

int Engine::AddPlatformClock(std::function<void(double)> advance) {
  const int id = nextHookId_++;
  platformClocks_.push_back({id, std::move(advance)});
  return id;
}

void Engine::RemovePlatformClock(int id) {
  std::erase_if(platformClocks_, [id](const PlatformClock& clock) { return clock.id == id; });
}

void Engine::RunHooks(Phase phase) {
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase == phase) hooks_[i].run();
  }
}

}  // namespace engine
