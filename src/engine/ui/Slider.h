#pragma once
// A value between a minimum and a maximum, shown by a fill that stretches from the start
// edge and an optional handle. On the race screen sliders are progress bars and meters
// (set `SetInteractable(false)` so a tap cannot move them); an interactable slider
// follows a finger pressed on it.
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  /// Stretched from the start edge to the value (its anchors are driven).
  WeakRef<RectTransform> fillRect;
  /// Anchored at the value along the slider (its anchors are driven).
  WeakRef<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  /// Rounds every value to a whole number.
  bool wholeNumbers = false;
  /// Called with the new value whenever it changes, except through SetValueWithoutNotify.
  UiEvent<float> onValueChanged;

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  /// The range; the value is clamped into it again.
  void SetMinValue(float minValue);
  void SetMaxValue(float maxValue);
  float Value() const { return value_; }
  /// Sets the value, clamped to the range (and rounded with wholeNumbers).
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as a fraction of the range, 0..1 (0 when the range is empty).
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  void Start() override { UpdateVisuals(); }
  bool ReceivesPress() const override { return true; }
  bool ReceivesDrag() const override { return true; }
  bool DragsImmediately() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override { FollowPointer(event); }
  void OnDrag(const PointerEvent& event) override { FollowPointer(event); }

 private:
  float Clamped(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void FollowPointer(const PointerEvent& event);

  float minValue_ = 0.f;
  float maxValue_ = 1.f;
  float value_ = 0.f;
};

}  // namespace engine
