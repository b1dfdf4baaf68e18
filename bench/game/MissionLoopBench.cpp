// What a player waits for between missions and what a whole mission costs headless: the
// gameplay scene rebuilt behind the loading bar (ten levels with their finish steps, five
// cars, the HUD and both result screens), and one mission played from the first press
// of the pedal through the finish, the result screen and its plain pay-out to the next
// mission laid out. "x_realtime" is simulated seconds per wall-clock second on one core.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/mission/GameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SplashBoot.h"
#include "platform/store/MemoryStore.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kGiveUpSeconds = 200.0;

std::unique_ptr<engine::Engine> Booted() {
  auto engine = std::make_unique<engine::Engine>();
  engine->services.Own<platform::PersistentStore>(std::make_unique<platform::MemoryStore>());
  game::RegisterScenes(*engine);
  game::PlayThroughSplash(*engine, kFrame);
  return engine;
}

void GamePlayReload(benchmark::State& state) {
  engine::log::SetQuiet(true);
  auto engine = Booted();
  for (auto _ : state) {
    engine->LoadSceneImmediate("GamePlay");
    engine->Tick(kFrame);  // the new mission is laid out
  }
  state.counters["objects"] = static_cast<double>(engine->AllObjects().size());
}

// Taps the plain pay-out once the calculation screen offers it.
bool TapNoThanks(engine::Engine& engine) {
  for (engine::SceneObject* object : engine.FindAll("noThanksBtn")) {
    auto* button = object->GetComponent<engine::Button>();
    if (button && button->IsUsable()) return button->Click();
  }
  return false;
}

void MissionToNextMission(benchmark::State& state) {
  engine::log::SetQuiet(true);
  double simulated = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = Booted();
    game::GameManager* first = game::GameManager::instance;
    const int loads = engine->scenes.LoadCount();
    first->PressPedal();
    state.ResumeTiming();
    double t = 0.0;
    while (t < kGiveUpSeconds && engine->scenes.LoadCount() == loads) {
      engine->Tick(kFrame);
      t += kFrame;
      TapNoThanks(*engine);
    }
    engine->Tick(kFrame);
    simulated += t + kFrame;
    state.PauseTiming();
    if (t >= kGiveUpSeconds) state.SkipWithError("the mission never reached the next one");
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["sim_seconds"] = simulated / static_cast<double>(state.iterations());
  state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

BENCHMARK(GamePlayReload)->Unit(benchmark::kMillisecond);
BENCHMARK(MissionToNextMission)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
