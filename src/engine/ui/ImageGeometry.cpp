#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void AppendQuad(const UiRect& rect, const Vec2& uvMin, const Vec2& uvMax, std::vector<UiVertex>& out) {
  const UiVertex a{rect.Min(), uvMin}, b{{rect.x + rect.width, rect.y}, {uvMax.x, uvMin.y}};
  const UiVertex c{rect.Max(), uvMax}, d{{rect.x, rect.y + rect.height}, {uvMin.x, uvMax.y}};
  out.insert(out.end(), {a, b, c, a, c, d});
}

// A point of the rectangle's edge in the direction `angle` (radians, counter-clockwise
// from +x), taken in the rectangle's own 0..1 square so the corners sit at 45° steps.
UiVertex EdgePoint(const UiRect& rect, float angle) {
  const Vec2 d(std::cos(angle), std::sin(angle));
  const Vec2 square = d / std::max(std::abs(d.x), std::abs(d.y));  // on the [-1, 1] square
  const Vec2 uv = (square + 1.f) * 0.5f;
  return {rect.Min() + uv * rect.Size(), uv};
}

void AppendRadial(const Image& image, const UiRect& rect, float amount, std::vector<UiVertex>& out) {
  // Fill origins: bottom, right, top, left.
  const float startAngles[] = {-0.5f * kPi, 0.f, 0.5f * kPi, kPi};
  const float start = startAngles[std::clamp(image.fillOrigin, 0, 3)];
  const float sweep = amount * 2.f * kPi;
  const float sign = image.fillClockwise ? -1.f : 1.f;
  // The sweep bends at each corner it passes; collect those points in sweep order.
  std::vector<float> bends{0.f};
  for (int k = 0; k < 4; ++k) {
    const float corner = 0.25f * kPi + 0.5f * kPi * static_cast<float>(k);
    const float along = std::fmod(sign * (corner - start) + 4.f * kPi, 2.f * kPi);
    if (along > 0.f && along < sweep) bends.push_back(along);
  }
  std::sort(bends.begin(), bends.end());
  bends.push_back(sweep);
  const UiVertex centre{rect.Center(), {0.5f, 0.5f}};
  for (std::size_t i = 0; i + 1 < bends.size(); ++i) {
    out.push_back(centre);
    out.push_back(EdgePoint(rect, start + sign * bends[i]));
    out.push_back(EdgePoint(rect, start + sign * bends[i + 1]));
  }
}

}  // namespace

UiRect FitSquare(const UiRect& rect) {
  const float side = std::min(rect.width, rect.height);
  const Vec2 c = rect.Center();
  return {c.x - side * 0.5f, c.y - side * 0.5f, side, side};
}

void AppendImageTriangles(const Image& image, const UiRect& drawRect, std::vector<UiVertex>& out) {
  const UiRect rect = image.preserveAspect ? FitSquare(drawRect) : drawRect;
  if (image.type == ImageType::Simple) {
    AppendQuad(rect, Vec2(0.f), Vec2(1.f), out);
    return;
  }
  const float amount = image.FillAmount();
  if (amount <= 0.f) return;
  switch (image.fillMethod) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      const int axis = image.fillMethod == FillMethod::Horizontal ? 0 : 1;
      Vec2 uvMin(0.f), uvMax(1.f);
      if (image.fillOrigin == 1) {
        uvMin[axis] = 1.f - amount;  // filling from the right (or top) edge
      } else {
        uvMax[axis] = amount;
      }
      const UiRect part = UiRect::FromMinMax(rect.Min() + uvMin * rect.Size(), rect.Min() + uvMax * rect.Size());
      AppendQuad(part, uvMin, uvMax, out);
      break;
    }
    case FillMethod::Radial360: AppendRadial(image, rect, amount, out); break;
  }
}

}  // namespace engine
