/*
 * Builds small RGBA8 images in memory and reads and writes their pixels as 0..1 colours. Solid,
 * Checker and Stripes start from Blank, which sizes the byte buffer, then fill it through
 * SetPixel. None of these functions changes the version counter.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamping comes before rounding, so 1.6 stores 255 instead of wrapping; 0.5 becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.f)); }

TexturePtr Blank(std::string name, int size) {
  auto t = std::make_shared<Texture>();
  t->name = std::move(name);
  t->width = t->height = std::max(1, size);
  t->rgba.assign(static_cast<std::size_t>(t->width) * t->height * 4, 255);
  return t;
}

}  // namespace

Vec4 Texture::Pixel(int x, int y) const {
  // Outside the image a read gives transparent black, whatever the repeat flag says, and SetPixel
  // drops the write.
  if (x < 0 || y < 0 || x >= width || y >= height) return Vec4(0.f);
  const auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return Vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

void Texture::SetPixel(int x, int y, const Vec4& colour) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  for (int i = 0; i < 4; ++i) p[i] = ToByte(colour[i]);
}

TexturePtr Texture::Solid(const Vec4& colour, int size) {
  auto t = Blank("Solid", size);
  for (int y = 0; y < t->height; ++y)
    for (int x = 0; x < t->width; ++x) t->SetPixel(x, y, colour);
  return t;
}

TexturePtr Texture::Checker(const Vec4& a, const Vec4& b, int cells, int size) {
  auto t = Blank("Checker", size);
  // Never below one pixel, so the divisions below hold. With 64 pixels and 8 cells, x = 8, y = 0
  // falls in cell 1 and takes b.
  const int cell = std::max(1, t->width / std::max(1, cells));
  t->smooth = false;
  for (int y = 0; y < t->height; ++y)
    for (int x = 0; x < t->width; ++x) t->SetPixel(x, y, ((x / cell + y / cell) % 2) ? b : a);
  return t;
}

TexturePtr Texture::Stripes(const Vec4& a, const Vec4& b, int stripes, float bandWidth, int size) {
  auto t = Blank("Stripes", size);
  const float period = static_cast<float>(t->height) / std::max(1, stripes);
  for (int y = 0; y < t->height; ++y) {
    // Sampled at the row's centre. With 64 rows and 4 stripes the period is 16, so at bandWidth
    // 0.5 rows 0 to 7 take b and 8 to 15 take a.
    const float phase = std::fmod(static_cast<float>(y) + 0.5f, period) / period;
    const Vec4& c = phase < bandWidth ? b : a;
    for (int x = 0; x < t->width; ++x) t->SetPixel(x, y, c);
  }
  return t;
}

}  // namespace engine
