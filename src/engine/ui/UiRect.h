#pragma once
// An axis-aligned rectangle, used for layout in canvas units and for what the renderer
// and hit testing see in screen pixels (origin at the bottom-left corner, y up).
#include <algorithm>
#include <limits>

#include "engine/core/Math.h"

namespace engine {

struct UiRect {
  float x = 0.f;  ///< left edge
  float y = 0.f;  ///< bottom edge
  float width = 0.f;
  float height = 0.f;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Edges count as inside, so a tap on the border of a button still lands on it.
  bool Contains(const Vec2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  /// The overlap of two rectangles; zero-sized when they do not meet.
  UiRect Intersect(const UiRect& o) const {
    const float left = std::max(x, o.x), bottom = std::max(y, o.y);
    const float right = std::min(x + width, o.x + o.width), top = std::min(y + height, o.y + o.height);
    return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
  }
  static UiRect FromMinMax(const Vec2& min, const Vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  /// A rectangle that clips nothing.
  static UiRect Unbounded() {
    constexpr float big = std::numeric_limits<float>::max() / 4.f;
    return {-big, -big, 2.f * big, 2.f * big};
  }
};

}  // namespace engine
