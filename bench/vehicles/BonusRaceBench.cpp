// Headless speed of a bonus race: the rival car racing its own lane beside the player's,
// once without the bomb and once with a bomb thrown 6 s in, so the wreck's loose pieces,
// its fire and the respawned rival are in the run too. Runs from the first press of the
// pedal until the result screen; "x_realtime" is simulated seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/mission/BombVideoServices.h"
#include "game/mission/GameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SplashBoot.h"
#include "platform/store/MemoryStore.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kGiveUpSeconds = 120.0;
constexpr double kBombAtSeconds = 6.0;
constexpr int kBonusLevel = 2;

std::unique_ptr<engine::Engine> LaidOutBonusLevel() {
  auto engine = std::make_unique<engine::Engine>();
  auto& store = engine->services.Own<platform::PersistentStore>(std::make_unique<platform::MemoryStore>());
  store.SetInt("CurrentLevelNo", kBonusLevel);
  game::RegisterScenes(*engine);
  game::PlayThroughSplash(*engine, kFrame);
  return engine;
}

bool ResultShown(const game::GameManager& m) {
  auto shown = [](const engine::SceneObject* o) { return o && o->ActiveInHierarchy(); };
  return shown(m.hud.GameCompleteScreen) || shown(m.hud.GameFailScreen);
}

void BonusRace(benchmark::State& state) {
  engine::log::SetQuiet(true);
  const bool bomb = state.range(0) != 0;
  double simulated = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = LaidOutBonusLevel();
    game::GameManager& manager = *game::GameManager::instance;
    manager.HideBossFight();
    manager.PressPedal();
    state.ResumeTiming();
    double t = 0.0;
    bool thrown = false;
    while (t < kGiveUpSeconds && !ResultShown(manager)) {
      if (bomb && !thrown && t >= kBombAtSeconds) {
        manager.ThroughBombFuncVideo();
        thrown = game::GrantBombVideoReward(*engine);
      }
      engine->Tick(kFrame);
      t += kFrame;
    }
    simulated += t;
    state.PauseTiming();
    if (t >= kGiveUpSeconds) state.SkipWithError("the race never reached its result screen");
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["sim_seconds"] = simulated / static_cast<double>(state.iterations());
  state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

BENCHMARK(BonusRace)->ArgName("bomb")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
