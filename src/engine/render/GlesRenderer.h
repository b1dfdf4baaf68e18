#pragma once
// The OpenGL ES 3.0 renderer: forward shading with one directional light, fog, a sky
// gradient, instanced batches of objects that share mesh and material, and the UI on
// top. Shaders are GLSL ES 300 only, so it runs unchanged on phones.
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Window;

class GlesRenderer : public Renderer {
 public:
  /// Draws into `window`, whose context must be current; the window outlives this.
  explicit GlesRenderer(Window& window);
  ~GlesRenderer() override;

  void RenderFrame(Engine& engine) override;
  bool SaveScreenshot(const std::string& path) override;
  Vec2 ScreenSize() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
