// What the garage costs while a player looks at it: opening it (the refresh from the store
// and the stand's first car), and one frame with it open (the list's snap and highlight,
// the button pulses, the turning stand, and the UI's triangles with the stand's window).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/UiGeometry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "game/mission/GameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SplashBoot.h"
#include "platform/store/MemoryStore.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::unique_ptr<engine::Engine> GarageShown() {
  auto engine = std::make_unique<engine::Engine>();
  auto& store = engine->services.Own<platform::PersistentStore>(std::make_unique<platform::MemoryStore>());
  store.SetInt("MissionNoToShow", 3);  // the garage button shows
  store.SetInt("Cash", 2500);
  game::RegisterScenes(*engine);
  game::PlayThroughSplash(*engine, kFrame);
  engine->Find("garageBtn", true)->GetComponent<engine::Button>()->Click();
  for (int i = 0; i < 60; ++i) engine->Tick(kFrame);  // the list has jumped to its card
  return engine;
}

void GarageOpen(benchmark::State& state) {
  engine::log::SetQuiet(true);
  auto engine = GarageShown();
  engine::SceneObject* panel = game::GameManager::instance->hud.carGaragePanel;
  for (auto _ : state) {
    panel->SetActive(false);
    panel->SetActive(true);
  }
}

void GarageFrame(benchmark::State& state) {
  engine::log::SetQuiet(true);
  auto engine = GarageShown();
  engine::UiDrawList list;
  engine::UiGeometry geometry;
  for (auto _ : state) {
    engine->Tick(kFrame);
    engine::Ui(*engine).BuildDrawList(list);
    geometry.Build(list, "", nullptr);
    benchmark::DoNotOptimize(geometry.Vertices().data());
  }
  state.counters["ui_runs"] = static_cast<double>(geometry.Runs().size());
  state.counters["ui_vertices"] = static_cast<double>(geometry.Vertices().size());
}

}  // namespace

BENCHMARK(GarageOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(GarageFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
