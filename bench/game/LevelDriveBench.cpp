// Headless speed of the game itself: one level driven from its spawn point with the pedal held
// until the mission is decided, on the finish step that stops the car or in a wreck (level 10's
// hazards wreck a car that never lets go of the pedal, as they are meant to), as the bot and CI
// play it. The counter "x_realtime" is simulated seconds per wall-clock second on one core;
// scene building is not timed. "finished" (1 on a finish step, 0 for a wreck), "sim_seconds",
// "allowance" and "end_z" are the drive's result, which a change for speed must leave alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/mission/GameManager.h"
#include "game/obstacles/CrusherDrop.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SplashBoot.h"
#include "game/vehicles/VehicleControllerGame.h"
#include "game/vehicles/VehicleDamage.h"
#include "platform/store/MemoryStore.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kGiveUpSeconds = 150.0;

std::unique_ptr<engine::Engine> LaidOutLevel(int index) {
  auto engine = std::make_unique<engine::Engine>();
  auto& store = engine->services.Own<platform::PersistentStore>(std::make_unique<platform::MemoryStore>());
  store.SetInt("CurrentLevelNo", index);
  game::RegisterScenes(*engine);
  game::PlayThroughSplash(*engine, kFrame);
  return engine;
}

// A held pedal drives under the crushers' blocks when they fall, and is meant to: the drive
// measured here is the rest of the level, so the blocks do no harm.
void DisarmCrushers(engine::Engine& engine) {
  for (engine::SceneObject* gantry : engine.FindAll("crusherGantry", /*includeInactive=*/true)) {
    if (auto* drop = gantry->GetComponent<game::CrusherDrop>()) drop->crushDamage = 0.f;
  }
}

void LevelDrive(benchmark::State& state) {
  engine::log::SetQuiet(true);
  const int index = static_cast<int>(state.range(0));
  double simulated = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = LaidOutLevel(index);
    DisarmCrushers(*engine);
    game::GameManager& manager = *game::GameManager::instance;
    manager.HideBossFight();
    const auto* rules = manager.cars.ActiveCar->GetComponent<game::VehicleControllerGame>();
    manager.PressPedal();
    state.ResumeTiming();
    double t = 0.0;
    const auto* damage = manager.cars.ActiveCar->GetComponent<game::VehicleDamage>();
    const auto decided = [&] { return rules->isFinish || damage->IsWrecked(); };
    while (t < kGiveUpSeconds && !decided()) {
      engine->Tick(kFrame);
      t += kFrame;
    }
    simulated += t;
    state.PauseTiming();
    state.counters["finished"] = rules->isFinish ? 1.0 : 0.0;
    state.counters["allowance"] = manager.PlayerDamageAllowance();
    state.counters["end_z"] = manager.PlayerCarPosition().z;
    engine.reset();
    if (t >= kGiveUpSeconds) {
      // Timing stays paused: the run reports the error instead of a figure.
      state.SkipWithError("the car neither reached a finish step nor was wrecked");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["sim_seconds"] = simulated / static_cast<double>(state.iterations());
  state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

BENCHMARK(LevelDrive)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
