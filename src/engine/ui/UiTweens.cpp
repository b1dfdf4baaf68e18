/*
 * Each public function hands TweenWidget a getter and a setter for one widget property, and
 * TweenWidget runs a 0 to 1 tween that blends between the start value and the target.
 */
#include "engine/ui/UiTweens.h"

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// The package tweens a number from 0 to 1 (eased, possibly overshooting); the start value
// is read on the first step so a delayed tween starts from where the widget is by then.
template <class W, class V, class Get, class Set>
TweenRef TweenWidget(W& widget, V to, float duration, Get get, Set set) {
  // Empty until the first step. It is shared so that each copy of the callback sees the same start
  // value, and so that the callback, whose own captures are const, can fill it.
  auto from = std::make_shared<std::optional<V>>();
  WeakRef<W> target(&widget);
  return Tweens(widget.engine()).Value(&widget, 0.f, 1.f, duration, [=](float progress) {
    W* w = target.Get();
    if (!w) return;
    // Read once, then kept. From 0.2 to 1, progress 0.5 sets 0.6, and an overshooting 1.1 sets
    // 1.08.
    if (!*from) *from = get(*w);
    set(*w, **from + (to - **from) * progress);
  });
}

}  // namespace

// Both axes share one progress value, so the element travels in a straight line even when the
// easing overshoots.
TweenRef TweenAnchoredPosition(RectTransform& rect, const Vec2& to, float duration) {
  return TweenWidget(
      rect, to, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
      [](RectTransform& r, const Vec2& v) { r.SetAnchoredPosition(v); });
}

TweenRef TweenFillAmount(Image& image, float to, float duration) {
  return TweenWidget(
      image, to, duration, [](Image& i) { return i.FillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); });
}

TweenRef TweenSliderValue(Slider& slider, float to, float duration) {
  return TweenWidget(
      slider, to, duration, [](Slider& s) { return s.Value(); }, [](Slider& s, float v) { s.SetValue(v); });
}

TweenRef TweenScrollbarValue(Scrollbar& scrollbar, float to, float duration) {
  return TweenWidget(
      scrollbar, to, duration, [](Scrollbar& s) { return s.Value(); }, [](Scrollbar& s, float v) { s.SetValue(v); });
}

// Writes the colour field directly, and alpha blends along with the other three components.
TweenRef TweenColor(Graphic& graphic, const Vec4& to, float duration) {
  return TweenWidget(
      graphic, to, duration, [](Graphic& g) { return g.color; }, [](Graphic& g, const Vec4& v) { g.color = v; });
}

}  // namespace engine
