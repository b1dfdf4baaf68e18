/*
 * Holds a value within a range and shows it through the anchors of a fill and a handle. A finger's
 * place on screen becomes a fraction, then a value that is clamped and perhaps rounded; a real
 * change redraws before listeners are called.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

}  // namespace

void Slider::SetMinValue(float minValue) {
  minValue_ = minValue;
  Set(value_, true);
  // Set returns early when the value is unchanged, yet its fraction moves with the range: 5 fills
  // half of 0..10 but three quarters of -10..10.
  UpdateVisuals();
}

void Slider::SetMaxValue(float maxValue) {
  maxValue_ = maxValue;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
  if (maxValue_ == minValue_) return 0.f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue_ + (maxValue_ - minValue_) * fraction); }

float Slider::Clamped(float value) const {
  // A range set the wrong way round still clamps into the span between the two ends.
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  // std::clamp would hand a NaN back, and a NaN never equals value_, so Set would take it for a
  // change each time.
  if (std::isnan(value)) value = lo;
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float next = Clamped(value);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const int axis = Vertical(direction) ? 1 : 0;
  const float t = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 lo = fill->anchorMin, hi = fill->anchorMax;
    // Reversed, a fraction of 0.25 fills from 0.75 to 1.
    lo[axis] = Reversed(direction) ? 1.f - t : 0.f;
    hi[axis] = Reversed(direction) ? 1.f : t;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 lo = handle->anchorMin, hi = handle->anchorMax;
    lo[axis] = hi[axis] = Reversed(direction) ? 1.f - t : t;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

void Slider::FollowPointer(const PointerEvent& event) {
  if (!IsUsable()) return;
  const UiRect r = Rect().ScreenRect();
  const int axis = Vertical(direction) ? 1 : 0;
  const float length = axis ? r.height : r.width;
  if (length <= 0.f) return;
  float t = ((axis ? event.position.y - r.y : event.position.x - r.x)) / length;
  t = std::clamp(t, 0.f, 1.f);
  // For a bar starting at x = 100 and 400 pixels wide, a finger at 200 gives 0.25, or 0.75 when
  // reversed; on a range of 0..10 that is 2.5 or 7.5.
  SetNormalizedValue(Reversed(direction) ? 1.f - t : t);
}

}  // namespace engine
