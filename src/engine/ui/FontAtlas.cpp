/*
 * Bakes one font into a coverage atlas and turns UTF-8 text into measured lines and screen quads.
 * EnsureLoaded reads the file and has Bake fill the metrics, glyph table and pixels; the const
 * methods then work from those. Measure and AppendQuads both go through BreakLines and
 * MeasureLine, so a text is drawn with the same breaks and widths it was measured with. Until a
 * load succeeds, advances are even and AppendQuads adds nothing.
 */
#include "engine/ui/FontAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

// The only user of stb_truetype in the engine; static keeps its symbols from clashing
// with any other copy linked into the game.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {
namespace {

constexpr char32_t kFirst = 32;
constexpr char32_t kLast = 255;
constexpr int kAtlasSize = 1024;
// An even-advance stand-in for DejaVu Sans when the font cannot be read.
constexpr float kFallbackAdvance = 0.55f;

}  // namespace

FontAtlas::FontAtlas(std::string path, float bakedPixelSize) : path_(std::move(path)), bakedPixelSize_(bakedPixelSize) {}

FontAtlas::~FontAtlas() = default;

bool FontAtlas::EnsureLoaded() {
  if (tried_) return loaded_;
  // Set before the file is read, so a failure sticks and later calls return false without touching
  // the disk.
  tried_ = true;
  std::ifstream file(path_, std::ios::binary);
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (ttf.empty()) {
    log::Warning("UI font " + path_ + " could not be read; texts are measured with even advances and not drawn");
    return false;
  }
  loaded_ = Bake(ttf);
  if (!loaded_) log::Warning("UI font " + path_ + " could not be baked; texts are not drawn");
  return loaded_;
}

bool FontAtlas::Bake(const std::vector<unsigned char>& ttf) {
  stbtt_fontinfo info;
  // A file that is not a font gives offset -1; stb would read from there unchecked.
  if (ttf.size() < 12) return false;
  const int offset = stbtt_GetFontOffsetForIndex(ttf.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info, ttf.data(), offset)) return false;
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  // Scaling for a height of 1 pixel makes ascent minus descent equal 1, so the three metrics are
  // fractions that any pixel size can multiply.
  const float unitScale = stbtt_ScaleForPixelHeight(&info, 1.f);
  ascent_ = ascent * unitScale;
  descent_ = descent * unitScale;
  lineGap_ = lineGap * unitScale;

  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
  // One entry per code point from 32 to 255, 224 in all; 'A' (65) sits at index 33.
  std::vector<stbtt_packedchar> packed(kLast - kFirst + 1);
  stbtt_pack_context pack;
  // The one pixel of padding keeps filtered sampling from picking up a neighbouring glyph.
  if (!stbtt_PackBegin(&pack, pixels.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) return false;
  stbtt_PackSetOversampling(&pack, 2, 2);
  const int ok = stbtt_PackFontRange(&pack, ttf.data(), 0, bakedPixelSize_, static_cast<int>(kFirst),
                                     static_cast<int>(packed.size()), packed.data());
  // Ends the packing before the result is checked, so its working memory is released on failure
  // too.
  stbtt_PackEnd(&pack);
  if (!ok) return false;

  glyphs_.resize(packed.size());
  for (std::size_t i = 0; i < packed.size(); ++i) {
    // The pen restarts at 0 for each glyph, so afterwards penX is that glyph's advance and the box
    // is relative to the pen. The last argument, 0, keeps fractional positions, which are scaled
    // later.
    float penX = 0.f, penY = 0.f;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(packed.data(), kAtlasSize, kAtlasSize, static_cast<int>(i), &penX, &penY, &q, 0);
    const int glyphIndex = stbtt_FindGlyphIndex(&info, static_cast<int>(kFirst + i));
    // Glyph index 0 means the font lacks the character; it keeps its advance but draws nothing.
    const bool visible = glyphIndex != 0 && !stbtt_IsGlyphEmpty(&info, glyphIndex);
    glyphs_[i] = Glyph{penX, q.x0, q.y0, q.x1, q.y1, {q.s0, q.t0}, {q.s1, q.t1}, visible};
  }
  width_ = height_ = kAtlasSize;
  coverage_ = std::move(pixels);
  ++version_;
  return true;
}

const FontAtlas::Glyph* FontAtlas::Find(char32_t codepoint) const {
  if (!loaded_ || codepoint < kFirst || codepoint > kLast) return nullptr;
  return &glyphs_[codepoint - kFirst];
}

float FontAtlas::Advance(char32_t codepoint, float scale) const {
  // With the default baked size of 48, text at 20 pixels has scale 20/48 and advances 0.55 * 48 *
  // 20/48 = 11 pixels per character.
  if (!loaded_) return kFallbackAdvance * bakedPixelSize_ * scale;
  const Glyph* g = Find(codepoint);
  // '?' lies inside the baked range, so this second lookup cannot return null once the font is
  // loaded.
  if (!g) g = Find(U'?');
  return g->advance * scale;
}

// The descent is negative, so subtracting it adds to the height; the default metrics give exactly
// pixelSize.
float FontAtlas::LineHeight(float pixelSize) const { return (ascent_ - descent_ + lineGap_) * pixelSize; }

float FontAtlas::MeasureLine(std::string_view line, float pixelSize) const {
  const float scale = pixelSize / bakedPixelSize_;
  float width = 0.f;
  for (char32_t c : DecodeUtf8(line)) width += Advance(c, scale);
  return width;
}

// The views point into `text`, whose buffer must outlive them. There is always at least one line:
// an empty text gives one empty line, and a trailing line break adds another.
std::vector<std::string_view> FontAtlas::BreakLines(std::string_view text, float pixelSize, float wrapWidth) const {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string_view paragraph = text.substr(start, end - start);
    if (wrapWidth > 0.f) {
      WrapParagraph(paragraph, pixelSize, wrapWidth, lines);
    } else {
      lines.push_back(paragraph);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

void FontAtlas::WrapParagraph(std::string_view paragraph, float pixelSize, float wrapWidth,
                              std::vector<std::string_view>& out) const {
  std::size_t lineStart = 0;
  while (true) {
    // Take words while the line still fits; the first word always goes in.
    std::size_t lineEnd = lineStart;
    std::size_t scan = lineStart;
    bool first = true;
    while (true) {
      const std::size_t space = paragraph.find(' ', scan);
      const std::size_t wordEnd = space == std::string_view::npos ? paragraph.size() : space;
      // Measures from the line's start, inner spaces included. At 11 pixels per character and a
      // wrap width of 60, "aa bb cc" breaks after "aa bb" (55), since all of it needs 88.
      if (!first && MeasureLine(paragraph.substr(lineStart, wordEnd - lineStart), pixelSize) > wrapWidth) break;
      lineEnd = wordEnd;
      first = false;
      if (space == std::string_view::npos) {
        out.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
        return;
      }
      scan = space + 1;
    }
    out.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
    // A break only happens after a space was found at lineEnd, so this never passes the
    // paragraph's end.
    lineStart = lineEnd + 1;  // the space the line broke at is not drawn
  }
}

Vec2 FontAtlas::Measure(std::string_view text, float pixelSize, float lineSpacing, float wrapWidth) const {
  const auto lines = BreakLines(text, pixelSize, wrapWidth);
  float widest = 0.f;
  for (std::string_view line : lines) widest = std::max(widest, MeasureLine(line, pixelSize));
  const float lineHeight = LineHeight(pixelSize);
  // Spacing applies only between baselines: three lines at size 20 with default metrics are 20 + 2
  // * 20 = 60 high.
  return {widest, (ascent_ - descent_) * pixelSize + static_cast<float>(lines.size() - 1) * lineHeight * lineSpacing};
}

void FontAtlas::AppendQuads(std::string_view text, float pixelSize, const UiRect& rect, TextAlignment alignment,
                            TextVerticalAlignment verticalAlignment, float lineSpacing, std::vector<UiGlyphQuad>& out,
                            float wrapWidth) const {
  if (!loaded_ || text.empty() || pixelSize <= 0.f) return;
  const float scale = pixelSize / bakedPixelSize_;
  const float blockHeight = Measure(text, pixelSize, lineSpacing, wrapWidth).y;
  float top = rect.y + rect.height;  // y grows upwards on screen
  // A block taller than the rectangle makes this negative, so it overflows equally above and
  // below.
  if (verticalAlignment == TextVerticalAlignment::Middle) top -= (rect.height - blockHeight) * 0.5f;
  if (verticalAlignment == TextVerticalAlignment::Bottom) top = rect.y + blockHeight;
  float baseline = top - ascent_ * pixelSize;
  for (std::string_view line : BreakLines(text, pixelSize, wrapWidth)) {
    const float width = MeasureLine(line, pixelSize);
    float pen = rect.x;
    if (alignment == TextAlignment::Center) pen += (rect.width - width) * 0.5f;
    if (alignment == TextAlignment::Right) pen += rect.width - width;
    for (char32_t c : DecodeUtf8(line)) {
      const Glyph* g = Find(c);
      // The same substitution as in Advance, so the pen ends where MeasureLine said it would.
      if (!g) g = Find(U'?');
      if (g->visible) {
        // Glyph boxes count y downwards from the baseline, so y1 becomes the lower screen edge.
        // The uvs are not flipped: uvMin.y belongs to the quad's top edge.
        out.push_back({UiRect::FromMinMax({pen + g->x0 * scale, baseline - g->y1 * scale},
                                          {pen + g->x1 * scale, baseline - g->y0 * scale}),
                       {g->uvMin.x, g->uvMin.y},
                       {g->uvMax.x, g->uvMax.y}});
      }
      pen += g->advance * scale;
    }
    baseline -= LineHeight(pixelSize) * lineSpacing;
  }
}

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t cp = lead;
    // The lead byte tells how many continuation bytes follow, each adding six bits: C3 A9 gives 3,
    // then (3 << 6) | 0x29 = 0xE9.
    if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07;
    } else if (lead >= 0x80) {
      // A count this large always fails the bounds check below, which also catches sequences cut
      // off by the end of the text.
      extra = text.size();  // a stray continuation byte or an invalid lead
    }
    bool valid = i + extra < text.size();
    for (std::size_t k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(valid ? cp : kReplacement);
    // A malformed sequence skips only its first byte, so a valid character right after it is still
    // decoded.
    i += valid ? extra + 1 : 1;
  }
  return out;
}

}  // namespace engine
