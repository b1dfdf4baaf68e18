#pragma once
// A line (or lines) of text in a rectangle. The string is the state: scripts and tests
// read `text` back without any font; the font is only needed to measure or draw it.
#include <string>

#include "engine/ui/FontAtlas.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  /// Share of the rectangle's width a fitted text may take.
  static constexpr float kSideRoom = 0.9f;
  std::string text;
  /// Height of the text in canvas units.
  float fontSize = 48.f;
  TextAlignment alignment = TextAlignment::Center;
  TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
  /// Multiplier of the distance between lines.
  float lineSpacing = 1.f;
  /// Breaks lines between words to fit the rectangle's width.
  bool wrap = false;
  /// Shrinks the text below `fontSize` when it would overflow its rectangle, so a label
  /// fits its control at any length (a price, a count, a translated caption).
  bool fitToRect = true;

  Text() : Graphic(GraphicKind::Text) { raycastTarget = false; }  // labels let taps through to their buttons

  /// The size the text needs, in canvas units, wrapped to its current width when `wrap`
  /// is on (loads the font on first use).
  Vec2 PreferredSize();
  /// The size the text is drawn at in a rectangle of `rectSize` (same units as the size):
  /// `size` itself, or smaller so that the text fits inside the rectangle.
  float FittedSize(const FontAtlas& font, float size, const Vec2& rectSize) const;
};

}  // namespace engine
