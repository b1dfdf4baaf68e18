/*
 * Checks the life of the renderer installed in an engine: each tick draws one frame with it,
 * installing another destroys it, and so does the end of the engine.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"

namespace engine {
namespace {

struct CountingRenderer : Renderer {
  // The count lives outside the renderer, so it can still be read after the destructor has run.
  explicit CountingRenderer(int* destroyed) : destroyed(destroyed) {}
  ~CountingRenderer() override { ++*destroyed; }
  void RenderFrame(Engine&) override { ++frames; }
  bool SaveScreenshot(const std::string&) override { return false; }
  Vec2 ScreenSize() const override { return Vec2(1.f); }
  int frames = 0;
  int* destroyed;
};

TEST(Renderer, DrawsOncePerFrameAndReplacingItStopsTheOldOne) {
  // Declared before the engine, so it outlives the renderer that writes to it on destruction.
  int destroyed = 0;
  Engine engine;
  EXPECT_EQ(Renderer::Of(engine), nullptr);
  auto& first = static_cast<CountingRenderer&>(
      Renderer::Install(engine, std::make_unique<CountingRenderer>(&destroyed)));
  engine.Tick(1.0 / 60.0);
  engine.Tick(1.0 / 60.0);
  EXPECT_EQ(first.frames, 2);
  Renderer::Install(engine, std::make_unique<NullRenderer>());
  EXPECT_EQ(destroyed, 1);
  engine.Tick(1.0 / 60.0);  // the old renderer is gone and must not be called
  // The new renderer has seen one tick since it was installed; the two earlier frames are not
  // carried over.
  EXPECT_EQ(Renderer::Of(engine)->Stats().frame, 1);
}

TEST(Renderer, GoesWithTheEngine) {
  int destroyed = 0;
  {
    Engine engine;
    Renderer::Install(engine, std::make_unique<CountingRenderer>(&destroyed));
    engine.Tick(0.02);
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace engine
