// Cost of the progress store's calls on a real file (WAL, synchronous=NORMAL).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "platform/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

class ScratchStore {
 public:
  ScratchStore() {
    std::string pattern = (fs::temp_directory_path() / "pedalrush-store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    store_ = platform::SqliteStore::Open(dir_);
  }
  ~ScratchStore() {
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  platform::SqliteStore& Store() { return *store_; }

 private:
  fs::path dir_;
  std::unique_ptr<platform::SqliteStore> store_;
};

// The common case: a counter updated again and again.
void BM_SetIntOverwrite(benchmark::State& state) {
  ScratchStore scratch;
  int value = 0;
  for (auto _ : state) scratch.Store().SetInt("coins.total", ++value);
  state.SetLabel(scratch.Store().IsPersistent() ? "file, WAL, synchronous=NORMAL" : "MEMORY FALLBACK");
}
BENCHMARK(BM_SetIntOverwrite);

// New keys each time, so the table grows while being measured.
void BM_SetIntNewKey(benchmark::State& state) {
  ScratchStore scratch;
  int i = 0;
  for (auto _ : state) {
    scratch.Store().SetInt("level." + std::to_string(i) + ".best", i);
    ++i;
  }
}
BENCHMARK(BM_SetIntNewKey);

void BM_GetInt(benchmark::State& state) {
  ScratchStore scratch;
  const int keyCount = static_cast<int>(state.range(0));
  std::vector<std::string> keys;
  for (int i = 0; i < keyCount; ++i) {
    keys.push_back("level." + std::to_string(i) + ".best");
    scratch.Store().SetInt(keys.back(), i);
  }
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scratch.Store().GetInt(keys[next]));
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_GetInt)->Arg(16)->Arg(1024);

// Times each setter alone and reports the slow end of the distribution. `pauseAfter(i)`
// is how long to wait after the i-th setter (outside the timing).
template <typename PauseAfter>
void TimeEachSetter(benchmark::State& state, PauseAfter pauseAfter) {
  ScratchStore scratch;
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(state.max_iterations));
  int value = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scratch.Store().SetInt("coins.total", ++value);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    const std::chrono::microseconds pause = pauseAfter(value);
    if (pause.count() > 0) std::this_thread::sleep_for(pause);
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&micros](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
  auto over = [&micros](double limit) {
    return static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), limit));
  };
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["p99_9_us"] = at(0.999);
  state.counters["max_us"] = micros.back();
  state.counters["over_100us"] = over(100.0);
  state.counters["over_500us"] = over(500.0);
  state.counters["checkpoints"] = static_cast<double>(scratch.Store().Checkpoints());
  state.counters["log_restarts"] = static_cast<double>(scratch.Store().LogRestarts());
}

// The frame-hitch question: how slow are the slowest setters? While SQLite checkpointed
// inside the commit, about two in a thousand paid for one. The argument is the pause between
// setters in microseconds: 0 is a write storm no game makes, 200 is still far denser than
// play, where a mission writes a handful of keys; neither pauses long enough for the log to
// start over in a lull, so once per 4000 pages one setter waits for it.
void BM_SetIntTail(benchmark::State& state) {
  const auto pause = std::chrono::microseconds(state.range(0));
  TimeEachSetter(state, [pause](int) { return pause; });
}
BENCHMARK(BM_SetIntTail)->Arg(0)->Arg(200)->Iterations(20000)->Repetitions(3)->Unit(benchmark::kMicrosecond);

// Play's shape, compressed: bursts of 500 setters 200 us apart, each followed by a pause of
// 60 ms, the lull in which the log starts over without any setter waiting for it.
void BM_SetIntBursts(benchmark::State& state) {
  TimeEachSetter(state, [](int i) { return std::chrono::microseconds(i % 500 == 0 ? 60000 : 200); });
}
BENCHMARK(BM_SetIntBursts)->Iterations(20000)->Repetitions(3)->Unit(benchmark::kMicrosecond);

void BM_OpenWithThousandKeys(benchmark::State& state) {
  ScratchStore scratch;
  for (int i = 0; i < 1000; ++i) scratch.Store().SetInt("level." + std::to_string(i), i);
  const fs::path dir = scratch.Store().File().parent_path();
  for (auto _ : state) benchmark::DoNotOptimize(platform::SqliteStore::Open(dir));
}
BENCHMARK(BM_OpenWithThousandKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  engine::log::SetQuiet(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
