/*
 * Bakes a fixed range of characters from a TrueType file into one bitmap and turns UTF-8 text into
 * textured quads. FromFile does all the font work and fills the glyph table; later calls only read
 * that table, so the font data need not be kept. Measure and Layout both decode the text, look
 * each codepoint up through Find and add up advances in baked pixels, which keeps measured and
 * drawn widths in step. Only Layout applies a scale, so a caller scales Measure's result itself.
 */
#include "engine/render/GlyphAtlas.h"

#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow=local"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

constexpr std::uint32_t kFirst = 32, kLast = 255;
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

std::unique_ptr<GlyphAtlas> GlyphAtlas::LoadDefault(float pixelHeight) { return FromFile(kDefaultFont, pixelHeight); }

std::unique_ptr<GlyphAtlas> GlyphAtlas::FromFile(const std::string& fontFile, float pixelHeight) {
  std::ifstream in(fontFile, std::ios::binary);
  if (!in) return nullptr;
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // stb_truetype trusts its input: only hand it something that at least looks like a font.
  if (data.size() < 12) return nullptr;
  // A negative offset means the data holds no font at index 0.
  const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
  stbtt_fontinfo info;
  if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) return nullptr;
  auto atlas = std::unique_ptr<GlyphAtlas>(new GlyphAtlas());
  atlas->pixelHeight_ = pixelHeight;
  atlas->width_ = 1024;
  atlas->height_ = 512;
  // One slot per codepoint from 32 to 255, 224 in all, in codepoint order; Find relies on that
  // order.
  std::vector<stbtt_bakedchar> baked(kLast - kFirst + 1);
  // Grow the bitmap until every glyph fits (BakeFontBitmap returns <= 0 when it ran out).
  for (;;) {
    // Each attempt starts from a cleared bitmap, since a failed bake may leave part of the glyphs
    // behind.
    atlas->bitmap_.assign(static_cast<std::size_t>(atlas->width_) * atlas->height_, 0);
    const int rows = stbtt_BakeFontBitmap(data.data(), 0, pixelHeight, atlas->bitmap_.data(), atlas->width_,
                                          atlas->height_, kFirst, static_cast<int>(baked.size()), baked.data());
    if (rows > 0) break;
    // Heights of 512, 1024, 2048 and 4096 are tried; a font size that does not fit the last gives
    // null.
    if (atlas->height_ >= 4096) return nullptr;
    atlas->height_ *= 2;
  }
  for (const auto& b : baked) {
    atlas->glyphs_.push_back(Glyph{static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1),
                                   static_cast<float>(b.y1), b.xoff, b.yoff, b.xadvance});
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  int x0, y0, x1, y1;
  // Capitals' height reads better than the font's full ascent for centring a line.
  if (stbtt_GetCodepointBox(&info, 'H', &x0, &y0, &x1, &y1)) {
    // Font units grow upwards from the baseline, so y1 is the top of the H, scaled here to baked
    // pixels.
    atlas->ascent_ = static_cast<float>(y1) * stbtt_ScaleForPixelHeight(&info, pixelHeight);
  } else {
    atlas->ascent_ = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, pixelHeight);
  }
  return atlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(std::uint32_t codepoint) const {
  // This also catches the U+FFFD that DecodeUtf8 emits, so malformed text shows as '?', which sits
  // at index 63 - 32 = 31.
  if (codepoint < kFirst || codepoint > kLast) codepoint = '?';
  return glyphs_[codepoint - kFirst];
}

float GlyphAtlas::Measure(std::string_view text) const {
  float width = 0.f;
  for (const auto c : DecodeUtf8(text)) width += Find(c).advance;
  return width;
}

std::vector<GlyphQuad> GlyphAtlas::Layout(std::string_view text, const Vec2& origin, float scale) const {
  std::vector<GlyphQuad> quads;
  float pen = 0.f;
  const Vec2 atlasSize(static_cast<float>(width_), static_cast<float>(height_));
  for (const auto c : DecodeUtf8(text)) {
    const Glyph& g = Find(c);
    const float w = g.x1 - g.x0, h = g.y1 - g.y0;
    // A glyph without area gives no quad but still moves the pen.
    if (w > 0.f && h > 0.f) {
      GlyphQuad q;
      // yoff runs downwards from the baseline to the glyph's top, while the quad's y runs up. With
      // yoff = -35 and h = 36 the quad spans y from -1 to 35 before scaling.
      q.min = origin + Vec2(pen + g.xoff, -(g.yoff + h)) * scale;
      q.max = origin + Vec2(pen + g.xoff + w, -g.yoff) * scale;
      // The bitmap's first row is the top, so the quad's lower edge takes the larger row, y1.
      q.uvMin = Vec2(g.x0, g.y1) / atlasSize;
      q.uvMax = Vec2(g.x1, g.y0) / atlasSize;
      quads.push_back(q);
    }
    pen += g.advance;
  }
  return quads;
}

std::vector<std::uint32_t> DecodeUtf8(std::string_view text) {
  constexpr std::uint32_t kReplacement = 0xFFFD;
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of continuation bytes, or -1 when it cannot start
    // a sequence.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= text.size()) {  // a stray or cut-off sequence
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits. For C3 A9, C3 & 1F = 3, then (3 << 6) | 29 hex = E9,
    // which is 233.
    std::uint32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back(kReplacement);
      // Skips only the lead byte, so the byte that broke the sequence is decoded afresh: C3
      // followed by 'A' gives U+FFFD and then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

}  // namespace engine
