// Cost of the UI per frame on a race-screen-sized canvas (40 widgets): laying it out (still,
// and with one element moving), building the renderer's draw list (with and without text glyphs), a tap through hit
// testing, and the reward bar's animator.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// 40 graphics: a panel of 8 buttons with labels, 6 bars (background + fill), 6 texts,
// the pedal and a few icons.
void BuildHud(Engine& engine) {
  SceneObject& hud = CreateCanvas(engine, "HUD");
  Image& panel = CreateImage(engine, "allBtnPanel", hud.transform, UiLayout::Stretch({20.f, 20.f}, {20.f, 20.f}), {0, 0, 0, 0.1f});
  for (int i = 0; i < 8; ++i) {
    CreateButton(engine, "btn" + std::to_string(i), panel.transform,
                 UiLayout::Anchored({1.f, 1.f}, {-120.f, -120.f - 170.f * i}, {160.f, 150.f}), "B" + std::to_string(i));
  }
  for (int i = 0; i < 6; ++i) {
    CreateSlider(engine, "bar" + std::to_string(i), hud.transform, UiLayout::Anchored({0.5f, 1.f}, {0.f, -80.f - 60.f * i}, {700.f, 40.f}),
                 0.f, 100.f, 10.f * i);
    CreateText(engine, "txt" + std::to_string(i), hud.transform, UiLayout::Anchored({0.f, 1.f}, {200.f, -500.f - 90.f * i}, {360.f, 80.f}),
               "MISSION " + std::to_string(i * 7), 60.f);
  }
  CreateButton(engine, "raceBtn", hud.transform, UiLayout::Anchored({0.5f, 0.f}, {0.f, 250.f}, {360.f, 360.f}));
  for (int i = 0; i < 4; ++i) CreateImage(engine, "icon" + std::to_string(i), hud.transform, {});
}

// The frame's layout pass alone, on a screen that stands still and on one whose pedal
// pulses (its Transform scales every frame, so it and its label are placed again).
void BM_LayoutStill(benchmark::State& state) {
  Engine engine;
  BuildHud(engine);
  for (auto _ : state) Ui(engine).UpdateLayout();
}
BENCHMARK(BM_LayoutStill);

void BM_LayoutOnePulsing(benchmark::State& state) {
  Engine engine;
  BuildHud(engine);
  SceneObject* pedalObject = engine.Find("raceBtn");
  Transform* pedal = pedalObject ? &pedalObject->transform : nullptr;
  float t = 0.f;
  for (auto _ : state) {
    t += 1.f / 60.f;
    if (pedal) pedal->SetLocalScale(Vec3(1.f + 0.1f * std::sin(t * 6.f), 1.f + 0.1f * std::sin(t * 6.f), 1.f));
    Ui(engine).UpdateLayout();
  }
}
BENCHMARK(BM_LayoutOnePulsing);

void BM_DrawListNoGlyphs(benchmark::State& state) {
  Engine engine;
  BuildHud(engine);
  UiDrawList list;
  for (auto _ : state) {
    Ui(engine).BuildDrawList(list, false);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["widgets"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_DrawListNoGlyphs);

void BM_DrawListWithGlyphs(benchmark::State& state) {
  Engine engine;
  BuildHud(engine);
  UiDrawList list;
  Ui(engine).BuildDrawList(list, true);  // bakes the font once, outside the timing
  for (auto _ : state) {
    Ui(engine).BuildDrawList(list, true);
    benchmark::DoNotOptimize(list.glyphs.data());
  }
  state.counters["widgets"] = static_cast<double>(list.items.size());
  state.counters["glyphs"] = static_cast<double>(list.glyphs.size());
}
BENCHMARK(BM_DrawListWithGlyphs);

void BM_TapThroughHitTesting(benchmark::State& state) {
  Engine engine;
  BuildHud(engine);
  Input& input = Input::Of(engine);
  int presses = 0;
  for (SceneObject* o : engine.FindAll("raceBtn")) o->GetComponent<Button>()->onPress.AddListener([&presses] { ++presses; });
  for (auto _ : state) input.InjectTap({540.f, 250.f});
  if (presses == 0) state.SkipWithError("the tap missed the pedal");
}
BENCHMARK(BM_TapThroughHitTesting);

void BM_RadialFillGeometry(benchmark::State& state) {
  Engine engine;
  SceneObject& canvas = CreateCanvas(engine, "Result");
  Image& card = CreateImage(engine, "card", canvas.transform, {});
  card.type = ImageType::Filled;
  card.fillMethod = FillMethod::Radial360;
  card.SetFillAmount(0.8f);
  std::vector<UiVertex> triangles;
  for (auto _ : state) {
    triangles.clear();
    AppendImageTriangles(card, {0.f, 0.f, 300.f, 300.f}, triangles);
    benchmark::DoNotOptimize(triangles.data());
  }
}
BENCHMARK(BM_RadialFillGeometry);

void BM_RewardBarAnimator(benchmark::State& state) {
  Engine engine;
  SceneObject& canvas = CreateCanvas(engine, "Result");
  RectTransform& bar = CreateUiObject(engine, "rewardBar", canvas.transform, {});
  CreateUiObject(engine, "Needle", bar.transform, {});
  AnimationClip clip{"RewardBar", 2.f, true, {{"Needle", UiProperty::AnchoredPositionX, {{0.f, -400.f}, {1.f, 400.f}, {2.f, -400.f}}}}, {}};
  for (int i = 0; i < 8; ++i) clip.events.push_back(AnimationEvent::Call(0.25f * i, "RewardValue", i));
  auto& animator = bar.gameObject.AddComponent<Animator>();
  animator.AddClip(clip);
  int factor = 0;
  animator.AddEventHandler("RewardValue", [&factor](const AnimationEvent& e) { factor = e.intParameter; });
  animator.Play("RewardBar");
  for (auto _ : state) animator.Advance(1.f / 60.f);
  benchmark::DoNotOptimize(factor);
}
BENCHMARK(BM_RewardBarAnimator);

}  // namespace

BENCHMARK_MAIN();
