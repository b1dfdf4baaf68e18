#pragma once
// Draws the screen-space layer: the UI canvases and the on-screen notice, from the
// triangles UiGeometry builds, in one draw call per clip rectangle.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/FrameStats.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/UiGeometry.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Engine;

class UiPainter {
 public:
  UiPainter();
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  /// Draws the UI of `engine`, then `overlay`, then `notice` (when not empty) over a
  /// `screen`-sized frame.
  void Draw(Engine& engine, const Vec2& screen, const ScreenOverlay& overlay, const std::string& notice,
            FrameStats& stats);

 private:
  void BindFont(const FontAtlas& font);

  ShaderProgram program_;
  UiDrawList list_;
  UiGeometry geometry_;
  unsigned vao_ = 0, buffer_ = 0;
  unsigned fontTexture_ = 0;
  std::uint64_t fontVersion_ = 0;
  const FontAtlas* uploadedFont_ = nullptr;
};

}  // namespace engine
