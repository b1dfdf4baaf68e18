#pragma once
// Tweens of UI values on top of the tween package: each starts from the value the widget
// has when the tween begins (after its delay), and dies with the widget.
//
//   TweenFillAmount(card, 0.75f, 0.5f).OnComplete(Guarded([this] { MoveUnfilledCarUpward(); }));
//   TweenAnchoredPosition(cardRect, {0, 150}, 0.5f).SetEase(Ease::OutBack);
#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Graphic;
class Image;
class RectTransform;
class Scrollbar;
class Slider;

/// Moves an element's anchored position to `to` (canvas units).
TweenRef TweenAnchoredPosition(RectTransform& rect, const Vec2& to, float duration);
/// Fills an image to `to` (0..1).
TweenRef TweenFillAmount(Image& image, float to, float duration);
TweenRef TweenSliderValue(Slider& slider, float to, float duration);
TweenRef TweenScrollbarValue(Scrollbar& scrollbar, float to, float duration);
TweenRef TweenColor(Graphic& graphic, const Vec4& to, float duration);

}  // namespace engine
