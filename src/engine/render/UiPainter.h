#pragma once
// Draws the screen-space layer: the UI canvases and the on-screen notice, from the
// triangles UiGeometry builds, in one draw call per clip rectangle.
#include <cstdint>
#include <functional>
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

  /// Draws a model view's camera into its pixel rectangle (clipped by the second one).
  using ViewDrawer = std::function<void(const ModelView& view, const UiRect& rect, const UiRect& clip)>;

  /// Draws the UI of `engine`, then `overlay`, then `notice` (when not empty) over a
  /// `screen`-sized frame; model views are handed to `drawView` at their place in the UI's
  /// order.
  void Draw(Engine& engine, const Vec2& screen, const ScreenOverlay& overlay, const std::string& notice,
            FrameStats& stats, const ViewDrawer& drawView = {});

 private:
  void BindFont(const FontAtlas& font);
  void BeginUiState(const Vec2& screen, const FontAtlas* font);
  void DrawRun(const UiPaintRun& run, FrameStats& stats);

  ShaderProgram program_;
  UiDrawList list_;
  UiGeometry geometry_;
  unsigned vao_ = 0, buffer_ = 0;
  unsigned fontTexture_ = 0;
  std::uint64_t fontVersion_ = 0;
  const FontAtlas* uploadedFont_ = nullptr;
};

}  // namespace engine
