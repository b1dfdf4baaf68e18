/*
 * Keeps one value from 0 to 1 and drives the handle's anchors from it. Drags become value changes
 * that pass through the same clamping and snapping as direct sets, ending in a redraw and then a
 * notification.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Vertical(ScrollbarDirection d) { return d == ScrollbarDirection::BottomToTop || d == ScrollbarDirection::TopToBottom; }
bool Reversed(ScrollbarDirection d) { return d == ScrollbarDirection::RightToLeft || d == ScrollbarDirection::TopToBottom; }

}  // namespace

void Scrollbar::SetValue(float value) { Set(value, true); }

void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float size) {
  size_ = std::isnan(size) ? 0.f : std::clamp(size, 0.f, 1.f);
  UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
  float next = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
  // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25; asking for more than 1 step also keeps the
  // divisor above zero.
  if (numberOfSteps > 1) next = std::round(next * (numberOfSteps - 1)) / (numberOfSteps - 1);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  // Listeners run last, so they find the new value stored and the handle's anchors moved.
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  DragBy(Vertical(direction) ? event.delta.y : event.delta.x);
}

void Scrollbar::DragBy(float pixels) {
  const UiRect r = Rect().ScreenRect();
  // The handle travels the bar's length less its own.
  const float travel = (Vertical(direction) ? r.height : r.width) * (1.f - size_);
  if (travel <= 0.f) return;
  const float change = pixels / travel;
  SetValue(value_ + (Reversed(direction) ? -change : change));
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.Get();
  if (!handle) return;
  const int axis = Vertical(direction) ? 1 : 0;
  float start = value_ * (1.f - size_);
  // Size 0.2 and value 0.25 give a start of 0.2, mirrored to 0.6 so that the handle covers 0.6 to
  // 0.8.
  if (Reversed(direction)) start = 1.f - size_ - start;
  Vec2 lo = handle->anchorMin, hi = handle->anchorMax;
  lo[axis] = start;
  hi[axis] = start + size_;
  handle->anchorMin = lo;
  handle->anchorMax = hi;
}

}  // namespace engine
