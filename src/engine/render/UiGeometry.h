#pragma once
// Turns the UI's draw list (and the on-screen notice) into one list of pixel-space
// triangles, split into runs only where the clip rectangle changes. Shapes (rounded
// panels, discs) are cut out per pixel by the UI shader from `shape`, glyphs sample the
// font atlas, so a whole screen of widgets usually draws in one or two calls. A model view
// breaks the list into a run of its own, where the renderer draws its camera. It needs no
// GPU, so what a screen draws is tested headless.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class FontAtlas;

/// Shape kinds the UI shader knows (UiPaintVertex::shape.x).
enum class UiShapeKind { Solid = 0, RoundedRect = 1, Ellipse = 2, Glyph = 3 };

struct UiPaintVertex {
  Vec2 position{0.f};  ///< pixels, origin bottom-left
  Vec2 uv{0.f};        ///< 0..1 across the shape's rectangle, or the glyph's atlas place
  Vec4 color{1.f};
  Vec4 shape{0.f};     ///< kind, corner radius (px), shape width, height (px)
};

class ModelView;

struct UiPaintRun {
  std::size_t first = 0;
  std::size_t count = 0;
  bool clipped = false;
  UiRect clip = UiRect::Unbounded();
  /// Set for a model view: no triangles, the camera's view is drawn into `viewRect` here.
  const ModelView* view = nullptr;
  UiRect viewRect;
};

class UiGeometry {
 public:
  /// Rebuilds the triangles for `list`, then the notice (when not empty) on top of
  /// everything, its text laid out with `font` (may be null: the notice box alone).
  void Build(const UiDrawList& list, const std::string& notice, const FontAtlas* font) {
    Build(list, {}, notice, font);
  }
  /// The same with `overlay` drawn between the UI and the notice.
  void Build(const UiDrawList& list, const ScreenOverlay& overlay, const std::string& notice, const FontAtlas* font);

  const std::vector<UiPaintVertex>& Vertices() const { return vertices_; }
  const std::vector<UiPaintRun>& Runs() const { return runs_; }
  /// Widgets (images and texts) that produced triangles.
  int DrawnItems() const { return drawnItems_; }

  // Building blocks, used by the icon drawings too.
  void Rect(const UiRect& r, const Vec4& color, UiShapeKind kind = UiShapeKind::Solid, float radius = 0.f);
  void Triangle(const Vec2& a, const Vec2& b, const Vec2& c, const Vec4& color);
  /// A straight bar of `thickness` from `a` to `b` (check marks, crosses).
  void Bar(const Vec2& a, const Vec2& b, float thickness, const Vec4& color);

 private:
  void BeginItem(bool clipped, const UiRect& clip);
  void View(const UiDrawItem& item);
  void Image(const UiDrawItem& item);
  void Glyphs(const UiDrawList& list, const UiDrawItem& item);
  void Overlay(const ScreenOverlay& overlay, const FontAtlas* font);
  void Notice(const std::string& notice, const FontAtlas* font, const Vec2& screen);
  void Push(const Vec2& p, const Vec2& uv, const Vec4& color, const Vec4& shape);

  std::vector<UiPaintVertex> vertices_;
  std::vector<UiPaintRun> runs_;
  int drawnItems_ = 0;
};

}  // namespace engine
