#pragma once
// A component that takes pointer input: the UI system finds the topmost graphic under a
// finger or the mouse, then the nearest handler on it or its ancestors, and sends it the
// press, the drag and the release. Buttons take presses; sliders, scrollbars and scroll
// views take drags. A press on a button inside a scroll view that turns into a drag goes
// on as the scroll view's drag, and the button's click is cancelled.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

/// One pointer's state as a handler sees it; positions are screen pixels (bottom-left).
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0.f};
  Vec2 pressPosition{0.f};
  Vec2 delta{0.f};  ///< movement since the previous event of this pointer
  /// On release: the pointer is still over the handler that it pressed.
  bool overPressed = false;
};

class PointerHandler : public Behaviour {
 public:
  /// Takes the press of a pointer (buttons, sliders).
  virtual bool ReceivesPress() const { return false; }
  /// Takes a pointer's drag (sliders, scrollbars, scroll views).
  virtual bool ReceivesDrag() const { return false; }
  /// A drag starts at once instead of after the drag threshold (slider handles).
  virtual bool DragsImmediately() const { return false; }

  virtual void OnPointerDown(const PointerEvent& event) {}
  virtual void OnPointerUp(const PointerEvent& event) {}
  /// The press turned into someone's drag: the press ends without a click.
  virtual void OnPressCancelled(const PointerEvent& event) {}
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}
};

}  // namespace engine
