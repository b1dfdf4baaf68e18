// Analytics costs: what one catalogue call costs the main thread (three sends into the
// outbox queue), how many events per second the outbox writer stores in SQLite, and what
// opening (and checking) a full outbox costs the writer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsEventCatalogue.h"
#include "game/analytics/AppMatricaActivator.h"
#include "game/analytics/FirebaseHandler.h"
#include "game/analytics/GAEvents.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/OutboxDatabase.h"

namespace {

class BenchDir {
 public:
  BenchDir()
      : path_(std::filesystem::temp_directory_path() / ("pedalrush-analytics-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One LogLevelStart on a ready game: the game-analytics, report and main sends, each
// building its texts and queueing one record for the writer thread.
void CatalogueCall(benchmark::State& state) {
  BenchDir dir;
  engine::Engine engine;
  platform::ProvideAnalyticsServices(engine.services, engine.serviceClock, {.dataDir = dir.Path()});
  auto& object = engine.CreateObject("Analytics");
  {
    engine::Engine::BuildScope scope(engine);
    object.AddComponent<game::FirebaseHandler>();
    object.AddComponent<game::GAEvents>();
    object.AddComponent<game::AppMatricaActivator>();
  }
  while (!game::FirebaseHandler::Instance->firebaseInitialized) {
    engine.Tick(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
  }
  game::AnalyticsEventCatalogue catalogue;
  int level = 0;
  for (auto _ : state) catalogue.LogLevelStart(level++ % 100);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CatalogueCall)->Unit(benchmark::kMicrosecond);

// Events per second from Record to committed in the file, batches of range(0) events.
void OutboxWriter(benchmark::State& state) {
  BenchDir dir;
  platform::AnalyticsOutbox outbox({.dataDir = dir.Path(), .maxRows = 0});
  const auto batch = state.range(0);
  const platform::AnalyticsRecord record{.backend = "appmatrica",
                                         .name = "GameEvents",
                                         .payload = R"({"Progression":{"Start_Level_3":"Start"}})"};
  for (auto _ : state) {
    for (std::int64_t i = 0; i < batch; ++i) outbox.Record(record);
    if (!outbox.Flush(std::chrono::seconds{60})) state.SkipWithError("the writer did not keep up");
  }
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(OutboxWriter)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening an outbox of range(0) rows for writing, its quick check of every page included:
// what the writer thread spends before the first event of a run is stored. 100,000 rows is
// the outbox's bound, so the largest file a phone can have.
void OutboxOpen(benchmark::State& state) {
  BenchDir dir;
  const auto file = platform::OutboxDatabase::FileIn(dir.Path());
  {
    auto db = platform::OutboxDatabase::OpenForWriting(file);
    const std::vector<platform::AnalyticsRecord> rows(
        static_cast<std::size_t>(state.range(0)),
        {.backend = "appmatrica", .name = "GameEvents", .payload = R"({"Progression":{"Start_Level_3":"Start"}})"});
    if (!db || !db->Append(rows, 0)) state.SkipWithError("could not fill the outbox");
  }
  for (auto _ : state) {
    auto db = platform::OutboxDatabase::OpenForWriting(file);
    if (!db || db->RowCount() != state.range(0)) state.SkipWithError("the outbox did not open whole");
  }
  state.SetLabel(std::to_string(std::filesystem::file_size(file) / 1024) + " KiB");
}
BENCHMARK(OutboxOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  engine::log::SetQuiet(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
