// What a player waits for between missions and what a whole mission costs headless: the
// gameplay scene rebuilt behind the loading bar (ten levels with their finish steps, five
// cars, the HUD and both result screens), and one mission played from the first press
// of the pedal through the finish, the result screen and its plain pay-out to the next
// mission laid out. "x_realtime" is simulated seconds per wall-clock second on one core;
// "race_x" and "result_x" split it at the finish line (the result part includes the reload).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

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

// The plain pay-out buttons of both result screens, looked up once per mission as a player's
// eye finds them, not searched for by name every frame.
std::vector<engine::Button*> NoThanksButtons(engine::Engine& engine) {
  std::vector<engine::Button*> buttons;
  for (engine::SceneObject* object : engine.FindAll("noThanksBtn", /*includeInactive=*/true)) {
    if (auto* button = object->GetComponent<engine::Button>()) buttons.push_back(button);
  }
  return buttons;
}

void TapNoThanks(const std::vector<engine::Button*>& buttons) {
  for (engine::Button* button : buttons) {
    if (button->IsUsable() && button->Click()) return;
  }
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Where a mission's time goes: the race from the first press up to the finish line, then the
// finish, the result screens and the reload up to the next mission laid out.
struct Phase {
  double game = 0.0;
  double wall = 0.0;
};

// Kept out of line so that a profiler can be pointed at one phase alone.
[[gnu::noinline]] double RaceToFinishLine(engine::Engine& engine, const game::GameManager& mission) {
  double t = 0.0;
  while (t < kGiveUpSeconds && mission.State() != game::MissionState::Finished) {
    engine.Tick(kFrame);
    t += kFrame;
  }
  return t;
}

[[gnu::noinline]] double ResultScreensToNextMission(engine::Engine& engine, int loads) {
  const std::vector<engine::Button*> buttons = NoThanksButtons(engine);
  double t = 0.0;
  while (t < kGiveUpSeconds && engine.scenes.LoadCount() == loads) {
    engine.Tick(kFrame);
    t += kFrame;
    if (engine.scenes.LoadCount() == loads) TapNoThanks(buttons);
  }
  engine.Tick(kFrame);  // the next mission is laid out
  return t + kFrame;
}

void MissionToNextMission(benchmark::State& state) {
  engine::log::SetQuiet(true);
  Phase race, result;
  bool stuck = false;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = Booted();
    game::GameManager* first = game::GameManager::instance;
    const int loads = engine->scenes.LoadCount();
    first->PressPedal();
    state.ResumeTiming();
    Clock::time_point start = Clock::now();
    race.game += RaceToFinishLine(*engine, *first);
    race.wall += SecondsSince(start);
    start = Clock::now();
    result.game += ResultScreensToNextMission(*engine, loads);
    result.wall += SecondsSince(start);
    state.PauseTiming();
    stuck = stuck || engine->scenes.LoadCount() == loads;
    engine.reset();
    state.ResumeTiming();
  }
  if (stuck) state.SkipWithError("the mission never reached the next one");
  const double simulated = race.game + result.game;
  state.counters["sim_seconds"] = simulated / static_cast<double>(state.iterations());
  state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  if (race.wall > 0.0) state.counters["race_x"] = race.game / race.wall;
  if (result.wall > 0.0) state.counters["result_x"] = result.game / result.wall;
}

BENCHMARK(GamePlayReload)->Unit(benchmark::kMillisecond);
BENCHMARK(MissionToNextMission)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
