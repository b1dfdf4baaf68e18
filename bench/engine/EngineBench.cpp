// Engine overhead per frame: how much the frame loop costs for behaviours that do nothing.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

struct EmptyTicks : engine::Behaviour {
  void FixedUpdate() override {}
  void Update() override {}
  void LateUpdate() override {}
};

struct NoTicks : engine::Behaviour {};

template <class B>
void FrameWithBehaviours(benchmark::State& state) {
  engine::Engine engine;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine.CreateObject("o").AddComponent<B>();
  engine.Tick(0.02);  // starts
  for (auto _ : state) engine.Tick(0.02);  // one physics step per frame
  state.counters["s_per_behaviour"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Behaviours that override all three ticks with empty bodies.
BENCHMARK(FrameWithBehaviours<EmptyTicks>)->Arg(10000)->Unit(benchmark::kMicrosecond);
// Behaviours that override none: they drop out of the tick passes after their first call.
BENCHMARK(FrameWithBehaviours<NoTicks>)->Arg(10000)->Unit(benchmark::kMicrosecond);

void RoutinesWaitingNextFrame(benchmark::State& state) {
  struct Looper : engine::Behaviour {
    engine::Routine Loop() {
      for (;;) co_await engine::NextFrame{};
    }
    void Start() override { StartRoutine(Loop()); }
  };
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine.CreateObject("o").AddComponent<Looper>();
  engine.Tick(0.02);
  for (auto _ : state) engine.Tick(0.02);
}
BENCHMARK(RoutinesWaitingNextFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The service clock's cost in a frame where nothing is due, with range(0) answers pending
// (a busy ad session keeps a few dozen), and the cost of answering one that came due.
void ServiceClockQuietFrame(benchmark::State& state) {
  engine::ServiceClock clock;
  for (int i = 0; i < state.range(0); ++i) clock.After(3600.0 + i, [] {});
  double now = 0.0;
  for (auto _ : state) clock.AdvanceTo(now += 1.0 / 60.0);
}
BENCHMARK(ServiceClockQuietFrame)->Arg(16)->Arg(256)->Unit(benchmark::kNanosecond);

void ServiceClockAnswer(benchmark::State& state) {
  engine::ServiceClock clock;
  for (int i = 0; i < state.range(0); ++i) clock.After(1e9 + i, [] {});
  int answered = 0;
  for (auto _ : state) {
    clock.After(0.0, [&answered] { ++answered; });
    clock.AdvanceBy(0.0);
  }
  benchmark::DoNotOptimize(answered);
}
BENCHMARK(ServiceClockAnswer)->Arg(16)->Arg(256)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
