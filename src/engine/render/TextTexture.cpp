/*
 * Paints a line of text into an RGBA texture on the CPU. MakeTextTexture fills the texture with
 * the paper colour, asks a font atlas shared between calls for glyph quads laid out in texture
 * pixels, and has PaintGlyph map each pixel of a quad back into the atlas and blend ink over it.
 * The paper has to go down first, because the blend reads the pixel already there and because the
 * plain sheet is the result when the font can't load.
 */
#include "engine/render/TextTexture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/FontAtlas.h"

namespace engine {

namespace {

FontAtlas& SignFont() {
  static FontAtlas font;
  return font;
}

float CoverageAt(const FontAtlas& font, float u, float v) {
  // Picks the nearest texel. In a 512-wide atlas u = 1 gives column 512, one past the end, which
  // the clamp brings back to 511.
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(font.Width())), 0, font.Width() - 1);
  const int y = std::clamp(static_cast<int>(v * static_cast<float>(font.Height())), 0, font.Height() - 1);
  return static_cast<float>(font.Coverage()[static_cast<std::size_t>(y * font.Width() + x)]) / 255.f;
}

void PaintGlyph(Texture& texture, const FontAtlas& font, const UiGlyphQuad& q, const Vec4& ink) {
  // Rounding outwards takes in pixels the quad only partly covers: x = 2.3 with width 4 visits
  // columns 2 to 6. The max and min keep the loop inside the texture.
  const int x0 = std::max(0, static_cast<int>(std::floor(q.rect.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(q.rect.y)));
  const int x1 = std::min(texture.width, static_cast<int>(std::ceil(q.rect.x + q.rect.width)));
  const int y1 = std::min(texture.height, static_cast<int>(std::ceil(q.rect.y + q.rect.height)));
  for (int y = y0; y < y1; ++y) {
    // The quad's top edge (largest y) is the glyph's first atlas row.
    const float down = (q.rect.y + q.rect.height - (static_cast<float>(y) + 0.5f)) / q.rect.height;
    const float v = q.uvMin.y + down * (q.uvMax.y - q.uvMin.y);
    for (int x = x0; x < x1; ++x) {
      const float across = (static_cast<float>(x) + 0.5f - q.rect.x) / q.rect.width;
      const float u = q.uvMin.x + across * (q.uvMax.x - q.uvMin.x);
      const float a = CoverageAt(font, u, v);
      if (a > 0.f) texture.SetPixel(x, y, glm::mix(texture.Pixel(x, y), ink, a));
    }
  }
}

}  // namespace

TexturePtr MakeTextTexture(std::string_view text, const Vec4& ink, const Vec4& paper, int width, int height,
                           float letterHeight) {
  TexturePtr texture = Texture::Solid(paper, 1);
  texture->name = "text " + std::string(text);
  // The 1×1 texture is resized by hand. The buffer must match the new size before SetPixel runs,
  // since that checks only width and height.
  texture->width = std::max(1, width);
  texture->height = std::max(1, height);
  texture->rgba.assign(static_cast<std::size_t>(texture->width * texture->height) * 4u, 0);
  for (int y = 0; y < texture->height; ++y) {
    for (int x = 0; x < texture->width; ++x) texture->SetPixel(x, y, paper);
  }
  texture->repeat = false;
  FontAtlas& font = SignFont();
  if (!font.EnsureLoaded()) return texture;
  const UiRect area{0.f, 0.f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  float size = static_cast<float>(texture->height) * letterHeight;
  // Long words shrink to the width rather than run off the sign.
  const float widest = font.MeasureLine(text, size);
  // At 256 pixels wide the limit is 240.64, so a line measuring 300 at size 40 drops to about 32.
  if (widest > area.width * 0.94f) size *= area.width * 0.94f / widest;
  std::vector<UiGlyphQuad> quads;
  font.AppendQuads(text, size, area, TextAlignment::Center, TextVerticalAlignment::Middle, 1.f, quads);
  for (const UiGlyphQuad& q : quads) PaintGlyph(*texture, font, q, ink);
  texture->MarkChanged();
  return texture;
}

}  // namespace engine
