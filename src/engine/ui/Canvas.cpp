#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Awake() { RectTransform::Ensure(gameObject); }

void Canvas::OnEnable() { Ui(engine()).Register(*this); }

void Canvas::OnDisable() { Ui(engine()).Unregister(*this); }

float Canvas::ScaleFactorFor(const Vec2& screenPixels) const {
  if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screenPixels.x <= 0.f || screenPixels.y <= 0.f) {
    return 1.f;
  }
  if (fitWholeReference) {
    return std::min(screenPixels.x / referenceResolution.x, screenPixels.y / referenceResolution.y);
  }
  // Blending in log space keeps the scale symmetric: a window twice as wide and half as
  // tall as the reference comes out at 1 with an even match.
  const float logWidth = std::log2(screenPixels.x / referenceResolution.x);
  const float logHeight = std::log2(screenPixels.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

RectTransform& Canvas::Rect() {
  // Components are only appended, so the one found first stays the first while it lives.
  if (RectTransform* rect = rect_.Get()) return *rect;
  RectTransform& rect = RectTransform::Ensure(gameObject);
  rect_ = &rect;
  return rect;
}

void Canvas::ApplyScreen(const Vec2& screenPixels) {
  if (screenPixels != scaledFor_ || referenceResolution != scaledReference_ || matchWidthOrHeight != scaledMatch_ ||
      fitWholeReference != scaledFitWhole_) {
    scaleFactor_ = ScaleFactorFor(screenPixels);
    size_ = screenPixels / scaleFactor_;
    scaledFor_ = screenPixels;
    scaledReference_ = referenceResolution;
    scaledMatch_ = matchWidthOrHeight;
    scaledFitWhole_ = fitWholeReference;
  }
  Rect().ApplyRootLayout(size_);
}

}  // namespace engine
