// Frame cost of a level-sized scene (500 mesh objects, 40 widgets): the whole engine
// frame with the null renderer and with the GLES renderer (software GL under Xvfb when
// there is no GPU), plus the renderer's CPU stages alone. The GLES case reports the draw
// calls, batches and widgets of a frame as counters.
//   DISPLAY=:1 build/bench/render_bench
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderShowcase.h"
#include "engine/render/UiGeometry.h"
#include "engine/render/Window.h"
#include "engine/ui/UiShowcase.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int kObjects = 500;
constexpr int kWidgets = 40;
constexpr double kFrame = 1.0 / 60.0;

std::unique_ptr<engine::Engine> Level() {
  auto engine = std::make_unique<engine::Engine>();
  engine::BuildRenderShowcase(*engine, kObjects);
  engine::BuildUiShowcase(*engine, kWidgets);
  engine->Tick(kFrame);
  return engine;
}

void BM_FrameNullRenderer(benchmark::State& state) {
  auto engine = Level();
  engine::Renderer::Install(*engine, std::make_unique<engine::NullRenderer>());
  for (auto _ : state) engine->Tick(kFrame);
}
BENCHMARK(BM_FrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_FrameGlesRenderer(benchmark::State& state) {
  engine::WindowConfig config;
  config.vsync = false;
  std::string error;
  auto window = engine::Window::Open(config, &error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  auto engine = Level();
  auto& renderer = engine::Renderer::Install(*engine, std::make_unique<engine::GlesRenderer>(*window));
  engine::Ui(*engine).SetScreenSize(window->DrawableSize());
  for (auto _ : state) {
    engine->Tick(kFrame);
    glFinish();  // count the drawing itself, not just queuing it
    window->SwapBuffers();
  }
  const auto& stats = renderer.Stats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["batches"] = stats.batches;
  state.counters["meshObjects"] = stats.meshObjects;
  state.counters["widgets"] = stats.widgets;
  state.counters["triangles"] = stats.triangles;
  engine::Renderer::Install(*engine, std::make_unique<engine::NullRenderer>());
}
BENCHMARK(BM_FrameGlesRenderer)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BatchCollect(benchmark::State& state) {
  auto engine = Level();
  engine::DrawBatcher batcher;
  const engine::Vec3 eye = engine::Camera::Main(*engine)->transform.Position();
  for (auto _ : state) {
    batcher.Collect(*engine, eye);
    benchmark::DoNotOptimize(batcher.Batches().data());
  }
  state.counters["batches"] = static_cast<double>(batcher.Batches().size());
}
BENCHMARK(BM_BatchCollect)->Unit(benchmark::kMicrosecond);

void BM_UiGeometry(benchmark::State& state) {
  auto engine = Level();
  engine::UiDrawList list;
  engine::UiGeometry geometry;
  for (auto _ : state) {
    engine::Ui(*engine).BuildDrawList(list);
    geometry.Build(list, "No internet connection", list.font);
    benchmark::DoNotOptimize(geometry.Vertices().data());
  }
  state.counters["widgets"] = geometry.DrawnItems();
  state.counters["runs"] = static_cast<double>(geometry.Runs().size());
}
BENCHMARK(BM_UiGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
