#pragma once
// A bar with a handle whose position is a value from 0 to 1; a finger pressed on it drags
// the handle along. The garage's car list is driven by one: 0 at the first card, 1 at the
// last. `IsDragging()` tells a list that snaps to cards to keep its hands off meanwhile.
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable {
 public:
  /// Placed along the bar by the value, sized by Size() (its anchors are driven).
  WeakRef<RectTransform> handleRect;
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  /// Above 1, values snap to this many evenly spaced steps.
  int numberOfSteps = 0;
  UiEvent<float> onValueChanged;

  float Value() const { return value_; }
  /// Sets the value, clamped to 0..1.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The handle's length as a fraction of the bar, 0..1.
  float Size() const { return size_; }
  void SetSize(float size);
  /// A finger is dragging the handle.
  bool IsDragging() const { return dragging_; }

  void Start() override { UpdateVisuals(); }
  bool ReceivesPress() const override { return true; }
  bool ReceivesDrag() const override { return true; }
  bool DragsImmediately() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override { dragging_ = IsUsable(); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { dragging_ = false; }
  /// Moves the value by a drag of `pixels` along the bar, as a finger on the handle would.
  void DragBy(float pixels);

 protected:
  void OnDeactivated() override { dragging_ = false; }

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();

  float value_ = 0.f;
  float size_ = 0.2f;
  bool dragging_ = false;
};

}  // namespace engine
