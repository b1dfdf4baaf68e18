#pragma once
// A viewport whose content a finger drags sideways or up and down (the garage's row of car
// cards). Where the content stands is a value from 0 (start) to 1 (end) kept in the
// attached scrollbar, so code that snaps the list to a card just sets the scrollbar, and a
// drag over the cards' buttons scrolls instead of clicking them. Put a RectMask on the
// same object to hide what lies outside the viewport.
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

class ScrollRect : public PointerHandler {
 public:
  /// The element that moves; anchor and pivot it at the start edge (left or top).
  WeakRef<RectTransform> content;
  bool horizontal = true;
  bool vertical = false;
  /// Holds the position (0..1) when set; the scroll view keeps its own otherwise.
  WeakRef<Scrollbar> scrollbar;

  void Awake() override { RectTransform::Ensure(gameObject); }
  void LateUpdate() override { PlaceContent(); }

  /// 0 with the content's start in view, 1 with its end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// A finger is dragging the content.
  bool IsDragging() const { return dragging_; }
  /// Puts the content where the position says; runs every frame after the frame ticks.
  void PlaceContent();

  bool ReceivesDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override { dragging_ = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { dragging_ = false; }
  void OnDisable() override { dragging_ = false; }

 private:
  /// How far the content reaches beyond the viewport, in canvas units.
  float Overflow() const;
  int Axis() const { return horizontal ? 0 : 1; }

  float position_ = 0.f;
  bool dragging_ = false;
};

}  // namespace engine
