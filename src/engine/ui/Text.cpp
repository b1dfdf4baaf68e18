#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Vec2 Text::PreferredSize() {
  FontAtlas& font = Ui(engine()).Font();
  font.EnsureLoaded();
  return font.Measure(text, fontSize, lineSpacing, wrap ? Rect().Size().x : 0.f);
}

float Text::FittedSize(const FontAtlas& font, float size, const Vec2& rectSize) const {
  if (!fitToRect || text.empty() || size <= 0.f || rectSize.x <= 0.f || rectSize.y <= 0.f) return size;
  // A little room at the sides, so a label never touches its button's edge.
  const Vec2 room(rectSize.x * kSideRoom, rectSize.y);
  // Wrapping moves words as the size changes, so shrink a few times until it holds.
  for (int attempt = 0; attempt < 4; ++attempt) {
    const Vec2 need = font.Measure(text, size, lineSpacing, wrap ? room.x : 0.f);
    const float scale = std::min(need.x > room.x ? room.x / need.x : 1.f, need.y > room.y ? room.y / need.y : 1.f);
    if (scale >= 1.f) break;
    size *= scale * 0.98f;
  }
  return size;
}

}  // namespace engine
