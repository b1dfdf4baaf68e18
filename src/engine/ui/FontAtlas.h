#pragma once
// The UI's font: the system's DejaVu Sans baked once into a coverage atlas (one byte per
// pixel) with stb_truetype, for Latin-1 text. It measures and lays out texts in screen
// pixels; the renderer uploads the atlas and draws the quads. Nothing here needs the font
// to be present: without it measuring falls back to even advances and no quads come out,
// so headless runs and machines without the font still get the same UI state.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

/// One glyph to draw: where on screen (pixels) and where in the atlas (uv 0..1, v counted
/// from the atlas's first row).
struct UiGlyphQuad {
  UiRect rect;
  Vec2 uvMin{0.f};
  Vec2 uvMax{0.f};
};

class FontAtlas {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit FontAtlas(std::string path = kDefaultPath, float bakedPixelSize = 48.f);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  /// Loads and bakes the font on the first call; true when glyphs are available. A
  /// missing or broken font file is logged once and never retried.
  bool EnsureLoaded();
  bool Loaded() const { return loaded_; }
  const std::string& Path() const { return path_; }

  /// The atlas: Width() × Height() coverage bytes, rows from the first (v = 0) down.
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Coverage() const { return coverage_; }
  /// Changes whenever the atlas pixels change, so the renderer knows to upload again.
  std::uint64_t Version() const { return version_; }

  /// Distance between baselines for text of `pixelSize`.
  float LineHeight(float pixelSize) const;
  /// Width in pixels of one line of UTF-8 text (no line breaks).
  float MeasureLine(std::string_view line, float pixelSize) const;
  /// The lines `text` is shown in: split at line breaks and, when `wrapWidth` > 0, between
  /// words so that each line fits that width (a longer word gets a line of its own).
  std::vector<std::string_view> BreakLines(std::string_view text, float pixelSize, float wrapWidth = 0.f) const;
  /// Width of the widest line and height of all lines of `text`.
  Vec2 Measure(std::string_view text, float pixelSize, float lineSpacing = 1.f, float wrapWidth = 0.f) const;
  /// Lays `text` out inside `rect` (pixels) and appends its glyphs to `out`.
  void AppendQuads(std::string_view text, float pixelSize, const UiRect& rect, TextAlignment alignment,
                   TextVerticalAlignment verticalAlignment, float lineSpacing, std::vector<UiGlyphQuad>& out,
                   float wrapWidth = 0.f) const;

 private:
  struct Glyph {
    float advance = 0.f;                  // at the baked size
    float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;  // box from the pen, y down, baked size
    Vec2 uvMin{0.f}, uvMax{0.f};
    bool visible = false;  // spaces take room but draw nothing
  };
  const Glyph* Find(char32_t codepoint) const;
  float Advance(char32_t codepoint, float scale) const;
  void WrapParagraph(std::string_view paragraph, float pixelSize, float wrapWidth,
                     std::vector<std::string_view>& out) const;
  bool Bake(const std::vector<unsigned char>& ttf);

  std::string path_;
  float bakedPixelSize_;
  bool tried_ = false;
  bool loaded_ = false;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> coverage_;
  std::uint64_t version_ = 0;
  std::vector<Glyph> glyphs_;  // Latin-1: index = codepoint - kFirst
  float ascent_ = 0.8f;        // fractions of the pixel size
  float descent_ = -0.2f;
  float lineGap_ = 0.f;
};

/// Splits UTF-8 into code points; malformed bytes come out as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
