/*
 * Draws named icons from rectangles, rounded boxes, discs, triangles and bars. AppendIcon puts the
 * output, target rectangle and tint in a Canvas, looks the name up in Drawings and runs the
 * function found, which works in unit coordinates and leaves the scaling to Canvas. Later shapes
 * paint over earlier ones, so the order of calls inside a drawing matters. KnownIcons reads its
 * names from the same map, so one new entry there serves both.
 */
#include "engine/render/UiIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/render/UiGeometry.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

// Icons are drawn in a unit square (0..1, y up) mapped onto the target rectangle.
struct Canvas {
  // Held by reference, so a Canvas must not outlive the geometry it draws into; AppendIcon keeps
  // it on the stack for one call.
  UiGeometry& out;
  UiRect rect;
  Vec4 color;

  // For a rectangle at (100, 50) sized 40×20, At(0.5, 0.5) is (120, 60).
  Vec2 At(float x, float y) const { return rect.Min() + Vec2(x, y) * rect.Size(); }
  UiRect Box(float x0, float y0, float x1, float y1) const { return UiRect::FromMinMax(At(x0, y0), At(x1, y1)); }
  // Scales the colour and keeps the alpha: 0 gives black, not a hole, and values above 1 brighten
  // the tint.
  Vec4 Shade(float k) const { return Vec4(Vec3(color) * k, color.w); }
  // Radii and line widths scale by the shorter side, so a stroke keeps one thickness in every
  // direction even when the rectangle isn't square.
  float Short() const { return std::min(rect.width, rect.height); }

  void Fill(float x0, float y0, float x1, float y1, float shade = 1.f) const {
    out.Rect(Box(x0, y0, x1, y1), Shade(shade));
  }
  void Round(float x0, float y0, float x1, float y1, float radius, float shade = 1.f) const {
    out.Rect(Box(x0, y0, x1, y1), Shade(shade), UiShapeKind::RoundedRect, radius * Short());
  }
  void Disc(float cx, float cy, float r, float shade = 1.f) const {
    // The box scales on each axis separately, so in a rectangle that isn't square the disc becomes
    // an ellipse.
    out.Rect(Box(cx - r, cy - r, cx + r, cy + r), Shade(shade), UiShapeKind::Ellipse);
  }
  void Tri(Vec2 a, Vec2 b, Vec2 c, float shade = 1.f) const { out.Triangle(At(a.x, a.y), At(b.x, b.y), At(c.x, c.y), Shade(shade)); }
  void Line(Vec2 a, Vec2 b, float thickness, float shade = 1.f) const {
    out.Bar(At(a.x, a.y), At(b.x, b.y), thickness * Short(), Shade(shade));
  }
};

void Coin(const Canvas& c) {
  c.Disc(0.5f, 0.5f, 0.48f, 0.8f);
  c.Disc(0.5f, 0.5f, 0.38f);
  c.Fill(0.45f, 0.3f, 0.55f, 0.7f, 0.8f);
}

void Lock(const Canvas& c) {
  c.Round(0.26f, 0.45f, 0.74f, 0.95f, 0.24f, 0.85f);  // shackle
  c.Round(0.36f, 0.52f, 0.64f, 0.86f, 0.14f, 0.f);    // its opening (drawn dark)
  // The body follows the shackle and its opening so that it covers their lower ends, which reach
  // down to 0.45 and 0.52 while the body rises to 0.6.
  c.Round(0.15f, 0.05f, 0.85f, 0.6f, 0.08f);
  c.Disc(0.5f, 0.33f, 0.07f, 0.3f);
}

void Car(const Canvas& c) {
  c.Round(0.05f, 0.25f, 0.95f, 0.55f, 0.08f);
  c.Round(0.22f, 0.5f, 0.72f, 0.78f, 0.1f, 0.85f);
  c.Disc(0.27f, 0.25f, 0.11f, 0.25f);
  c.Disc(0.73f, 0.25f, 0.11f, 0.25f);
}

void Star(const Canvas& c) {
  Vec2 points[10];
  for (int i = 0; i < 10; ++i) {
    // Starts straight up and turns 36 degrees per point, with tips at radius 0.5 and notches at
    // 0.2; point 0 is (0.5, 1).
    const float angle = kPi / 2.f + static_cast<float>(i) * kPi / 5.f;
    const float r = i % 2 == 0 ? 0.5f : 0.2f;
    points[i] = Vec2(0.5f + r * std::cos(angle), 0.5f + r * std::sin(angle));
  }
  // A fan around the centre. The modulo joins point 9 back to point 0 and closes the outline.
  for (int i = 0; i < 10; ++i) c.Tri(Vec2(0.5f), points[i], points[(i + 1) % 10]);
}

void Play(const Canvas& c) { c.Tri({0.25f, 0.1f}, {0.85f, 0.5f}, {0.25f, 0.9f}); }

void Video(const Canvas& c) {
  c.Round(0.05f, 0.2f, 0.7f, 0.8f, 0.1f);
  c.Tri({0.7f, 0.5f}, {0.95f, 0.25f}, {0.95f, 0.75f});
}

void Check(const Canvas& c) {
  c.Line({0.12f, 0.5f}, {0.4f, 0.2f}, 0.14f);
  c.Line({0.38f, 0.2f}, {0.9f, 0.8f}, 0.14f);
}

void Cross(const Canvas& c) {
  c.Line({0.15f, 0.15f}, {0.85f, 0.85f}, 0.14f);
  c.Line({0.15f, 0.85f}, {0.85f, 0.15f}, 0.14f);
}

void Bomb(const Canvas& c) {
  c.Disc(0.45f, 0.42f, 0.38f);
  c.Line({0.65f, 0.72f}, {0.85f, 0.92f}, 0.06f, 0.7f);
  c.Disc(0.88f, 0.94f, 0.06f, 1.6f);
}

void Gear(const Canvas& c) {
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * kPi / 4.f;
    const Vec2 d(0.45f * std::cos(a), 0.45f * std::sin(a));
    // Each bar runs through the centre and out on both sides, so four of them make eight teeth.
    // The disc drawn next hides the middle and leaves the teeth showing from 0.33 to 0.45.
    c.Line(Vec2(0.5f) - d, Vec2(0.5f) + d, 0.16f);
  }
  c.Disc(0.5f, 0.5f, 0.33f);
  c.Disc(0.5f, 0.5f, 0.14f, 0.f);
}

void Arrow(const Canvas& c) {
  c.Fill(0.1f, 0.4f, 0.6f, 0.6f);
  c.Tri({0.55f, 0.15f}, {0.95f, 0.5f}, {0.55f, 0.85f});
}

void Heart(const Canvas& c) {
  c.Disc(0.32f, 0.62f, 0.22f);
  c.Disc(0.68f, 0.62f, 0.22f);
  // The top edge sits just under the disc centres, 0.58 against 0.62, so the two lobes and the
  // point merge into one outline.
  c.Tri({0.11f, 0.58f}, {0.89f, 0.58f}, {0.5f, 0.1f});
}

void Home(const Canvas& c) {
  c.Tri({0.05f, 0.5f}, {0.5f, 0.92f}, {0.95f, 0.5f});
  c.Fill(0.18f, 0.08f, 0.82f, 0.52f);
  // Painted after the wall, in a darker shade, or the wall would cover it.
  c.Fill(0.42f, 0.08f, 0.58f, 0.35f, 0.4f);
}

void Pause(const Canvas& c) {
  c.Fill(0.2f, 0.1f, 0.4f, 0.9f);
  c.Fill(0.6f, 0.1f, 0.8f, 0.9f);
}

using Drawing = void (*)(const Canvas&);

// Built on first use and kept. The keys are views of string literals, which live as long as the
// program.
const std::map<std::string_view, Drawing>& Drawings() {
  static const std::map<std::string_view, Drawing> drawings = {
      {"arrow", Arrow}, {"bomb", Bomb}, {"car", Car},   {"check", Check}, {"coin", Coin},
      {"cross", Cross}, {"gear", Gear}, {"heart", Heart}, {"home", Home}, {"lock", Lock},
      {"pause", Pause}, {"play", Play}, {"star", Star},  {"video", Video}};
  return drawings;
}

}  // namespace

void AppendIcon(UiGeometry& out, std::string_view icon, const UiRect& rect, const Vec4& color) {
  const Canvas canvas{out, rect, color};
  const auto& drawings = Drawings();
  if (auto it = drawings.find(icon); it != drawings.end()) {
    it->second(canvas);
  } else {
    canvas.Round(0.1f, 0.1f, 0.9f, 0.9f, 0.2f);
  }
}

const std::vector<std::string_view>& KnownIcons() {
  // Filled once, in the map's key order, so the names come out alphabetically.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const auto& [name, drawing] : Drawings()) all.push_back(name);
    return all;
  }();
  return names;
}

}  // namespace engine
