// Headless speed of the game itself: one level driven from its spawn point to the end of
// its route with the pedal held, as the bot and CI play it. The counter "x_realtime" is
// simulated seconds per wall-clock second on one core; scene building is not timed.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"
#include "game/scenes/GameScenes.h"
#include "game/vehicles/AiCarController.h"
#include "engine/vehicle/WaypointRoute.h"
#include "platform/store/MemoryStore.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kGiveUpSeconds = 150.0;

std::unique_ptr<engine::Engine> LaidOutLevel(int index) {
  auto engine = std::make_unique<engine::Engine>();
  auto& store = engine->services.Own<platform::PersistentStore>(std::make_unique<platform::MemoryStore>());
  store.SetInt("CurrentLevelNo", index);
  game::RegisterScenes(*engine);
  engine->LoadSceneImmediate("Splash");
  engine->Tick(kFrame);
  engine->Tick(kFrame);
  return engine;
}

void LevelDrive(benchmark::State& state) {
  engine::log::SetQuiet(true);
  const int index = static_cast<int>(state.range(0));
  double simulated = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = LaidOutLevel(index);
    game::GameManager& manager = *game::GameManager::instance;
    manager.HideBossFight();
    const auto* assist = manager.ActiveCar->GetComponent<game::AiCarController>();
    const auto& waypoints = manager.CurrentLevel->levelWayPoint->Waypoints();
    const int last = static_cast<int>(waypoints.size()) - 1;
    const float endZ = waypoints.back()->transform.Position().z - assist->distanceToUpdatePoint;
    manager.PressPedal();
    state.ResumeTiming();
    double t = 0.0;
    while (t < kGiveUpSeconds && !(assist->currentPointIndex == last && manager.PlayerCarPosition().z > endZ)) {
      engine->Tick(kFrame);
      t += kFrame;
    }
    simulated += t;
    state.PauseTiming();
    if (t >= kGiveUpSeconds) state.SkipWithError("the car never reached the end of the route");
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["sim_seconds"] = simulated / static_cast<double>(state.iterations());
  state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

BENCHMARK(LevelDrive)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
