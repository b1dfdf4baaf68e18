#pragma once
// The triangles that show an image: the whole rectangle, or the part a fill leaves
// visible (a bar from one edge, or a pie slice sweeping round the centre). The renderer
// draws these; tests measure them, so what a fill amount shows is checked without a GPU.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Image;

struct UiVertex {
  Vec2 position{0.f};  ///< screen pixels
  Vec2 uv{0.f};        ///< 0..1 across the image's rectangle, (0, 0) at the bottom-left
};

/// Appends the visible part of `image` drawn in `rect` as a triangle list.
void AppendImageTriangles(const Image& image, const UiRect& rect, std::vector<UiVertex>& out);

/// The square of the same centre that fits inside `rect` (sprites drawn with preserveAspect).
UiRect FitSquare(const UiRect& rect);

}  // namespace engine
