// Cost of the progress store's calls on a real file (WAL, synchronous=NORMAL).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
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
