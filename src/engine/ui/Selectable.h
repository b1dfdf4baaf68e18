#pragma once
// Base of the controls a player can use (buttons, sliders, scrollbars). A control is
// usable while it is active, enabled and `Interactable()`; an unusable one still sits on
// top of what lies below, so a tap on a greyed-out button goes nowhere. Its target
// graphic is tinted to show the state.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

/// Tints of the target graphic for each state.
struct ColorBlock {
  Vec4 normal{1.f, 1.f, 1.f, 1.f};
  Vec4 pressed{0.78f, 0.78f, 0.78f, 1.f};
  Vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public PointerHandler {
 public:
  /// The graphic tinted by the state; the image on the same object when not set.
  WeakRef<Graphic> targetGraphic;
  ColorBlock colors;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool Interactable() const { return interactable_; }
  /// Makes the control usable or not; a finger already down on it still lifts, but no
  /// click follows.
  void SetInteractable(bool interactable);
  /// Active in the hierarchy, enabled and interactable: a tap would take effect.
  bool IsUsable() const;
  /// Why a tap would not take effect ("inactive", "disabled", "not interactable"), or empty.
  const char* UnusableReason() const;
  RectTransform& Rect();

 protected:
  /// The state changed: the target graphic's tint follows it.
  void RefreshTint();
  virtual bool ShowsPressed() const { return false; }
  /// The control went inactive or was disabled: it forgets presses without a release,
  /// since an inactive object hears nothing more.
  virtual void OnDeactivated() {}

 private:
  bool interactable_ = true;
};

}  // namespace engine
