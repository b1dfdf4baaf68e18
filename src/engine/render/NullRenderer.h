#pragma once
// The headless renderer: draws nothing, counts frames, reports a fixed screen size.
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(Vec2 screenSize = Vec2(540.f, 960.f)) : screenSize_(screenSize) {}

  void RenderFrame(Engine& engine) override;
  bool SaveScreenshot(const std::string& path) override { return false; }
  Vec2 ScreenSize() const override { return screenSize_; }
  void SetScreenSize(Vec2 size) { screenSize_ = size; }

 private:
  Vec2 screenSize_;
};

}  // namespace engine
