#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Vec2 Text::PreferredSize() {
  FontAtlas& font = Ui(engine()).Font();
  font.EnsureLoaded();
  return font.Measure(text, fontSize, lineSpacing, wrap ? Rect().Size().x : 0.f);
}

}  // namespace engine
