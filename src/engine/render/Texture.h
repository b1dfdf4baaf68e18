#pragma once
// An RGBA8 image the renderer samples. Textures are made in code (no image files ship
// with the game); whoever edits the pixels calls MarkChanged() so the GPU copy is renewed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  ///< width * height * 4 bytes, first row at the bottom
  bool repeat = true;              ///< wrap (true) or clamp at the edges
  bool smooth = true;              ///< linear (true) or nearest filtering

  std::uint64_t version = 0;
  void MarkChanged() { ++version; }

  /// The pixel at (x, y) as 0..1 colour; (0, 0) is the bottom-left corner.
  Vec4 Pixel(int x, int y) const;
  void SetPixel(int x, int y, const Vec4& colour);

  /// A one-colour texture.
  static TexturePtr Solid(const Vec4& colour, int size = 4);
  /// A checkerboard of `cells` × `cells` squares.
  static TexturePtr Checker(const Vec4& a, const Vec4& b, int cells = 8, int size = 64);
  /// Bands across v (the road's lane marks, scrolling belts): `stripes` bands of `b` on `a`.
  static TexturePtr Stripes(const Vec4& a, const Vec4& b, int stripes = 4, float bandWidth = 0.5f, int size = 64);
};

}  // namespace engine
