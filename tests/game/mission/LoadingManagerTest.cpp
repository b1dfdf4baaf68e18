/*
 * Runs a loading overlay headless and checks when the next scene arrives and what becomes of
 * running tweens. The fixture puts a filled bar and its loader on one canvas and registers a scene
 * whose builder bumps a counter. Each test calls LoadScene, then ticks whole frames and polls that
 * counter.
 */
#include "game/mission/LoadingManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class LoadingOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes.RegisterBuilder("Next", [this](engine::Engine&) { ++nextBuilt; });
    engine::SceneObject& canvas = engine::CreateCanvas(engine, "Canvas");
    bar = &engine::CreateImage(engine, "loadingBar", canvas.transform, engine::UiLayout::Stretch());
    bar->type = engine::ImageType::Filled;
    bar->SetFillAmount(0.f);
    loader = &canvas.AddComponent<LoadingManager>();
    loader->loadingBar = bar;
  }

  engine::Engine engine;
  engine::Image* bar = nullptr;
  LoadingManager* loader = nullptr;
  int nextBuilt = 0;
};

TEST_F(LoadingOverlay, FillsForTheGivenTimeThenLoadsTheSceneAndStopsEveryTween) {
  float spinning = 0.f;
  bool spinCompleted = false;
  engine::Tweens(engine).Value(nullptr, 0.f, 1.f, 60.f, [&](float v) { spinning = v; }).OnComplete([&] {
    spinCompleted = true;
  });
  loader->LoadScene(2.f, "Next");
  float lastFill = 0.f;
  double loadedAt = -1.0;
  for (double t = 0.0; t < 3.0 && loadedAt < 0.0; t += kFrame) {
    engine.Tick(kFrame);
    if (nextBuilt > 0) {
      // The frame that began at t has already been ticked, so the load is timed at its end.
      loadedAt = t + kFrame;
      break;
    }
    EXPECT_LT(bar->FillAmount(), 1.f);
    EXPECT_GE(bar->FillAmount(), lastFill) << "the bar only moves forward";
    lastFill = bar->FillAmount();
  }
  EXPECT_GT(lastFill, 0.9f);
  EXPECT_NEAR(loadedAt, 2.1, 0.05);
  EXPECT_EQ(engine.scenes.ActiveSceneName(), "Next");
  EXPECT_EQ(engine::Tweens(engine).RunningCount(), 0u);
  // Stopped where they were: a completion could act on the scene that is going away.
  EXPECT_FALSE(spinCompleted);
  // At an even rate, 2.1 s of a 60 s tween is about 0.035, while a tween jumped to its end would
  // give 1.
  EXPECT_LT(spinning, 0.5f);
}

TEST_F(LoadingOverlay, NoTimeAtAllStillLoads) {
  loader->LoadScene(0.f, "Next");
  // Twelve frames are 0.2 s, which leaves room for the 0.1 s or so the test above sees beyond the
  // fill time.
  for (int i = 0; i < 12 && nextBuilt == 0; ++i) engine.Tick(kFrame);
  EXPECT_EQ(nextBuilt, 1);
}

}  // namespace
}  // namespace game
