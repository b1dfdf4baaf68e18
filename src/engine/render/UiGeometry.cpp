/*
 * Flattens a UI draw list, an overlay and a notice into one triangle list, plus runs that say
 * which vertices share a clip rectangle. Build clears the old result and walks the items in paint
 * order; BeginItem continues or opens a run, and each vertex goes through Push, which counts it in
 * the last run. A run must therefore be open before anything is pushed, and the runs cover
 * consecutive vertex ranges. The overlay and the notice come last, so they land on top.
 */
#include "engine/render/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ModelView.h"
#include "engine/render/UiIcons.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {

namespace {

bool SameClip(const UiPaintRun& run, bool clipped, const UiRect& clip) {
  // A model view's run never matches, so triangles that follow it open a new run and are painted
  // after the view. For two unclipped runs the rectangles don't matter.
  if (run.view || run.clipped != clipped) return false;
  return !clipped || (run.clip.x == clip.x && run.clip.y == clip.y && run.clip.width == clip.width &&
                      run.clip.height == clip.height);
}

Vec4 ShapeOf(const Sprite& sprite, const UiRect& rect) {
  const float shorter = std::min(rect.width, rect.height);
  switch (sprite.shape) {
    case SpriteShape::RoundedRectangle:
      // The corner radius is a fraction of the shorter side: 0.25 on a 200×80 panel gives 20
      // pixels, and the limit of 0.5 gives 40, fully round ends.
      return Vec4(static_cast<float>(UiShapeKind::RoundedRect), std::clamp(sprite.cornerRadius, 0.f, 0.5f) * shorter,
                  rect.width, rect.height);
    case SpriteShape::Circle: return Vec4(static_cast<float>(UiShapeKind::Ellipse), 0.f, rect.width, rect.height);
    default: return Vec4(static_cast<float>(UiShapeKind::Solid), 0.f, rect.width, rect.height);
  }
}

}  // namespace

void UiGeometry::Build(const UiDrawList& list, const ScreenOverlay& overlay, const std::string& notice,
                       const FontAtlas* font) {
  vertices_.clear();
  runs_.clear();
  drawnItems_ = 0;
  for (const UiDrawItem& item : list.items) {
    // Invisible items are skipped before BeginItem, so they can't split a batch with a clip of
    // their own.
    if (item.color.w <= 0.f || item.rect.width <= 0.f || item.rect.height <= 0.f) continue;
    if (item.clipped && (item.clip.width <= 0.f || item.clip.height <= 0.f)) continue;  // scrolled out of view
    if (item.graphic && item.graphic->Kind() == GraphicKind::ModelView) {
      View(item);
      continue;
    }
    const std::size_t before = vertices_.size();
    BeginItem(item.clipped, item.clip);
    if (item.image) Image(item);
    if (item.text) Glyphs(list, item);
    // Counts an item once even when it has both image and text, and not at all when neither pushed
    // a vertex.
    if (vertices_.size() > before) ++drawnItems_;
  }
  if (!overlay.empty()) Overlay(overlay, font);
  if (!notice.empty()) Notice(notice, font, list.screenSize);
  // BeginItem may have opened a run for an item that then pushed nothing. View runs also have a
  // count of zero but must stay, as they mark where the camera's picture goes.
  std::erase_if(runs_, [](const UiPaintRun& r) { return r.count == 0 && !r.view; });
}

void UiGeometry::View(const UiDrawItem& item) {
  UiPaintRun run;
  run.first = vertices_.size();
  run.clipped = item.clipped;
  run.clip = item.clip;
  run.view = static_cast<const ModelView*>(item.graphic);
  run.viewRect = item.rect;
  runs_.push_back(run);
  ++drawnItems_;
}

void UiGeometry::BeginItem(bool clipped, const UiRect& clip) {
  // Only the last run is a candidate. Joining an earlier run with the same clip would paint this
  // item beneath whatever came between.
  if (runs_.empty() || !SameClip(runs_.back(), clipped, clip)) {
    UiPaintRun run;
    run.first = vertices_.size();
    run.clipped = clipped;
    run.clip = clip;
    runs_.push_back(run);
  }
}

void UiGeometry::Push(const Vec2& p, const Vec2& uv, const Vec4& color, const Vec4& shape) {
  vertices_.push_back(UiPaintVertex{p, uv, color, shape});
  ++runs_.back().count;
}

void UiGeometry::Image(const UiDrawItem& item) {
  const auto& image = *item.image;
  if (image.sprite.shape == SpriteShape::Icon) {
    // The icon's shapes come back through the public Rect, Triangle and Bar, and land in the run
    // Build has already opened for this item.
    AppendIcon(*this, image.sprite.icon, image.preserveAspect ? FitSquare(item.rect) : item.rect, item.color);
    return;
  }
  std::vector<UiVertex> triangles;
  AppendImageTriangles(image, item.rect, triangles);
  // Taking the fitted square here scales the corner radius to the area kept for the image, not to
  // the whole item.
  const UiRect shapeRect = image.preserveAspect ? FitSquare(item.rect) : item.rect;
  const Vec4 shape = ShapeOf(image.sprite, shapeRect);
  for (const UiVertex& v : triangles) Push(v.position, v.uv, item.color, shape);
}

void UiGeometry::Glyphs(const UiDrawList& list, const UiDrawItem& item) {
  if (!list.font) return;
  const Vec4 glyph(static_cast<float>(UiShapeKind::Glyph), 0.f, 0.f, 0.f);
  // Cut to the glyphs the list holds: an item with first glyph 10 and count 8 in a list of 15
  // stops after glyph 14.
  const std::size_t end = std::min<std::size_t>(list.glyphs.size(), item.firstGlyph + item.glyphCount);
  for (std::size_t i = item.firstGlyph; i < end; ++i) {
    const UiGlyphQuad& q = list.glyphs[i];
    const Vec2 lo = q.rect.Min(), hi = q.rect.Max();
    // The atlas's v runs down from its first row, the screen's y up: the top edge takes uvMin.y.
    const Vec2 uvLo(q.uvMin.x, q.uvMax.y), uvHi(q.uvMax.x, q.uvMin.y);
    const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    const Vec2 uvs[4] = {uvLo, {uvHi.x, uvLo.y}, uvHi, {uvLo.x, uvHi.y}};
    // Two triangles sharing the diagonal from lo to hi, both counter-clockwise with y up.
    for (const int k : {0, 1, 2, 0, 2, 3}) Push(corners[k], uvs[k], item.color, glyph);
  }
}

void UiGeometry::Rect(const UiRect& r, const Vec4& color, UiShapeKind kind, float radius) {
  // Opens an unclipped run only when there is none. Otherwise the shape joins the last run and
  // takes its clip, which is how icon parts are clipped with their item.
  if (runs_.empty()) BeginItem(false, UiRect::Unbounded());
  const Vec4 shape(static_cast<float>(kind), radius, r.width, r.height);
  const Vec2 lo = r.Min(), hi = r.Max();
  const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  const Vec2 uvs[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
  for (const int k : {0, 1, 2, 0, 2, 3}) Push(corners[k], uvs[k], color, shape);
}

void UiGeometry::Triangle(const Vec2& a, const Vec2& b, const Vec2& c, const Vec4& color) {
  if (runs_.empty()) BeginItem(false, UiRect::Unbounded());
  // All zeros also selects UiShapeKind::Solid, whose value is 0, so no rounding data is needed.
  const Vec4 solid(0.f);
  Push(a, Vec2(0.f), color, solid);
  Push(b, Vec2(0.f), color, solid);
  Push(c, Vec2(0.f), color, solid);
}

void UiGeometry::Bar(const Vec2& a, const Vec2& b, float thickness, const Vec4& color) {
  const Vec2 d = b - a;
  const float length = glm::length(d);
  // A bar without length has no direction, and dividing by it below would give unusable corners.
  if (length < 1e-4f) return;
  // The unit normal times half the thickness: from (0, 0) to (10, 0) with thickness 4 it is (0,
  // 2), so the bar reaches 2 pixels to either side.
  const Vec2 side = Vec2(-d.y, d.x) / length * (thickness * 0.5f);
  Triangle(a - side, b - side, b + side, color);
  Triangle(a - side, b + side, a + side, color);
}

void UiGeometry::Overlay(const ScreenOverlay& overlay, const FontAtlas* font) {
  BeginItem(false, UiRect::Unbounded());
  for (const OverlayBox& box : overlay) {
    // A transparent box draws no background, but its text is still laid out below.
    if (box.color.w > 0.f) {
      Rect(box.rect, box.color, box.cornerRadius > 0.f ? UiShapeKind::RoundedRect : UiShapeKind::Solid, box.cornerRadius);
    }
    if (box.text.empty() || !font || !font->Loaded()) continue;
    UiDrawList list;
    font->AppendQuads(box.text, box.textSize, box.rect, box.alignment, TextVerticalAlignment::Middle, 1.f, list.glyphs);
    list.font = font;
    UiDrawItem item;
    item.color = box.textColor;
    item.glyphCount = static_cast<std::uint32_t>(list.glyphs.size());
    Glyphs(list, item);
  }
}

void UiGeometry::Notice(const std::string& notice, const FontAtlas* font, const Vec2& screen) {
  // A dark pill low on the screen, sized to its text, like a phone's toast.
  BeginItem(false, UiRect::Unbounded());
  // On a 1080×1920 screen the text size is about 46, the pill about 101 high and centred at y =
  // 230, its width capped at 972. Below roughly 583 pixels of height the minimum of 14 takes over.
  // Without a loaded font the text width counts as 0, leaving an empty pill two text sizes wide.
  const float textSize = std::max(14.f, screen.y * 0.024f);
  const float textWidth = font && font->Loaded() ? font->MeasureLine(notice, textSize) : 0.f;
  const float width = std::min(screen.x * 0.9f, textWidth + textSize * 2.f);
  const float height = textSize * 2.2f;
  const UiRect box{screen.x * 0.5f - width * 0.5f, screen.y * 0.12f - height * 0.5f, width, height};
  Rect(box, Vec4(0.1f, 0.1f, 0.1f, 0.85f), UiShapeKind::RoundedRect, height * 0.5f);
  if (!font || !font->Loaded()) return;
  std::vector<UiGlyphQuad> quads;
  font->AppendQuads(notice, textSize, box, TextAlignment::Center, TextVerticalAlignment::Middle, 1.f, quads);
  UiDrawList list;
  list.glyphs = std::move(quads);
  list.font = font;
  UiDrawItem item;
  item.color = Vec4(1.f);
  item.glyphCount = static_cast<std::uint32_t>(list.glyphs.size());
  Glyphs(list, item);
}

}  // namespace engine
