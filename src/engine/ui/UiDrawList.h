#pragma once
// What the renderer draws of the UI in one frame: every visible image and text in draw
// order (lowest canvas first; inside a canvas parents before children, siblings in
// order), each with its screen rectangle in pixels (origin bottom-left, y up), its clip
// rectangle and its final colour. Texts come with their glyph quads laid out against the
// font atlas.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Graphic;
class Image;
class Text;

struct UiDrawItem {
  const Graphic* graphic = nullptr;
  const Image* image = nullptr;  ///< set for images: sprite, fill type and amount
  const Text* text = nullptr;    ///< set for texts
  UiRect rect;                   ///< pixels
  UiRect clip = UiRect::Unbounded();
  bool clipped = false;          ///< a mask limits drawing to `clip`
  Vec4 color{1.f};               ///< colour times the state tint
  std::uint32_t firstGlyph = 0;  ///< texts: range in UiDrawList::glyphs
  std::uint32_t glyphCount = 0;
  int sortingOrder = 0;          ///< of the canvas the item belongs to
};

struct UiDrawList {
  std::vector<UiDrawItem> items;
  std::vector<UiGlyphQuad> glyphs;
  /// The atlas the glyph quads refer to; null when no font could be loaded.
  const FontAtlas* font = nullptr;
  Vec2 screenSize{0.f};

  void Clear() {
    items.clear();
    glyphs.clear();
    font = nullptr;
  }
};

}  // namespace engine
