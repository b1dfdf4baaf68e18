#pragma once
// Printable ASCII and Latin-1 letters of one TrueType font baked into a single-channel
// bitmap, with the quads that lay a line of text out. It needs no GPU, so text layout is
// the same in a window and headless.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One glyph to draw: screen rectangle (y up) and its place in the atlas (0..1).
struct GlyphQuad {
  Vec2 min{0.f}, max{0.f};
  Vec2 uvMin{0.f}, uvMax{0.f};
};

class GlyphAtlas {
 public:
  /// The system's DejaVu Sans baked at `pixelHeight`; null when the font file is missing.
  static std::unique_ptr<GlyphAtlas> LoadDefault(float pixelHeight = 48.f);
  /// Bakes the TrueType data in `fontFile`; null when it is not a font.
  static std::unique_ptr<GlyphAtlas> FromFile(const std::string& fontFile, float pixelHeight);

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Coverage 0..255, Width() × Height(), first row at the top.
  const std::vector<std::uint8_t>& Bitmap() const { return bitmap_; }
  float PixelHeight() const { return pixelHeight_; }
  /// Width of `text` at the baked size; characters the atlas lacks count as '?'.
  float Measure(std::string_view text) const;
  /// Quads for `text` with its baseline starting at `origin`, scaled by `scale`.
  std::vector<GlyphQuad> Layout(std::string_view text, const Vec2& origin, float scale) const;
  /// Distance from the baseline up to the top of capitals, at the baked size.
  float Ascent() const { return ascent_; }

  /// Bumped when the bitmap changes, for the GPU copy.
  std::uint64_t version = 1;

 private:
  struct Glyph {
    float x0, y0, x1, y1;  // atlas pixels
    float xoff, yoff, advance;
  };
  const Glyph& Find(std::uint32_t codepoint) const;

  int width_ = 0, height_ = 0;
  float pixelHeight_ = 0.f, ascent_ = 0.f;
  std::vector<std::uint8_t> bitmap_;
  std::vector<Glyph> glyphs_;  // codepoints 32..255
};

/// Decodes UTF-8 into codepoints; malformed bytes become U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
