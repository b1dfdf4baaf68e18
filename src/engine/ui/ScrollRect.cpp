/*
 * Turns a scroll position from 0 to 1 into an anchored position for the content, and finger drags
 * back into a scroll position. Reads and writes go to the attached scrollbar when there is one, so
 * position_ counts only without it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

float ScrollRect::NormalizedPosition() const {
  if (const Scrollbar* bar = scrollbar.Get()) return bar->Value();
  return position_;
}

void ScrollRect::SetNormalizedPosition(float position) {
  position = std::isnan(position) ? 0.f : std::clamp(position, 0.f, 1.f);
  if (Scrollbar* bar = scrollbar.Get()) {
    bar->SetValue(position);
  } else {
    position_ = position;
  }
  PlaceContent();
}

float ScrollRect::Overflow() const {
  const RectTransform* c = content.Get();
  const auto* viewport = gameObject.GetComponent<RectTransform>();
  if (!c || !viewport) return 0.f;
  return std::max(0.f, c->Size()[Axis()] - viewport->Size()[Axis()]);
}

void ScrollRect::PlaceContent() {
  RectTransform* c = content.Get();
  if (!c) return;
  Vec2 p = c->AnchoredPosition();
  // Scrolling towards the end moves horizontal content left and vertical content up.
  const float travel = Overflow() * NormalizedPosition();
  // With 1000 units of content in a 400-unit viewport, position 0.5 gives a travel of 300, so
  // horizontal content stands at x = -300.
  p[Axis()] = horizontal ? -travel : travel;
  c->SetAnchoredPosition(p);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const auto* viewport = gameObject.GetComponent<RectTransform>();
  const float overflow = Overflow();
  if (!viewport || overflow <= 0.f) return;
  const float units = viewport->Size()[Axis()];
  const float pixels = viewport->ScreenRect().Size()[Axis()];
  if (units <= 0.f || pixels <= 0.f) return;
  // The content follows the finger: dragging left (or up) brings the end into view.
  const float moved = event.delta[Axis()] * units / pixels;
  // In a viewport of 400 units shown over 800 pixels, a 30-pixel drag left moves 15 units; with an
  // overflow of 600 the position rises by 0.025.
  SetNormalizedPosition(NormalizedPosition() + (horizontal ? -moved : moved) / overflow);
}

}  // namespace engine
