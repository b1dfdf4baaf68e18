#pragma once
// A coloured sprite in a rectangle. A filled image shows only `FillAmount()` of itself:
// horizontally or vertically from one edge (progress bars, countdowns) or as a pie
// sweeping round its centre (the car-unlock card).
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where a fill starts: the left or bottom edge (0), the right or top edge (1); for the
/// radial fill the sweep starts at the bottom (0), right (1), top (2) or left (3).
enum FillOrigin : int { kFillOriginLeft = 0, kFillOriginBottom = 0, kFillOriginRight = 1, kFillOriginTop = 1 };

class Image : public Graphic {
 public:
  Image() : Graphic(GraphicKind::Image) {}

  Sprite sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  /// Radial fills sweep clockwise when on.
  bool fillClockwise = true;
  /// Keeps the sprite's square shape inside a non-square rectangle (icons).
  bool preserveAspect = false;

  /// The visible fraction, 0..1; only a Filled image uses it for drawing.
  float FillAmount() const { return fillAmount_; }
  /// Sets the visible fraction, clamped to 0..1.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.f;
};

}  // namespace engine
