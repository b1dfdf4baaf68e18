/*
 * Turns raw presses, moves and lifts into state that behaviours poll, and passes pointer events on
 * to the UI. The Inject functions update state at once and then call the UI, so a listener already
 * sees the new state. Press and release flags and finished touches stay until EndFrame, which the
 * Render hook runs. While Captured() answers true, presses, moves and lifts leave keys, buttons
 * and touches as they were, but letting go through ReleaseAll or InjectTouchCancel still works.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Input::Input(Engine& engine) : engine_(engine) {
  // The render phase is the last of the frame's phases that behaviours can observe, so
  // the "this frame" flags cover exactly one frame of ticks.
  hookId_ = engine_.AddHook(Phase::Render, [this] { EndFrame(); });
}

// The hook's lambda holds this object's address, so it must be gone before the object is.
Input::~Input() { engine_.RemoveHook(hookId_); }

Input& Input::Of(Engine& engine) {
  if (auto* input = engine.services.Get<Input>()) return *input;
  return engine.services.Own(std::make_unique<Input>(engine));
}

// Keeps the index inside the array: codes outside 0 to 511 share an end slot, so 600 would land in
// 511.
int Input::Slot(KeyCode key) { return std::clamp(static_cast<int>(key), 0, kKeySlots - 1); }

bool Input::GetKey(KeyCode key) const { return keys_[Slot(key)].held; }
bool Input::GetKeyDown(KeyCode key) const { return keys_[Slot(key)].down; }
bool Input::GetKeyUp(KeyCode key) const { return keys_[Slot(key)].up; }

bool Input::GetMouseButton(int button) const { return button >= 0 && button < kMouseButtons && mouse_[button].held; }
bool Input::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && mouse_[button].down;
}
bool Input::GetMouseButtonUp(int button) const { return button >= 0 && button < kMouseButtons && mouse_[button].up; }

// Finished touches stay listed until EndFrame, so their phase has to be checked; a non-empty list
// alone does not mean a finger is down.
bool Input::PointerHeld() const {
  if (std::any_of(mouse_.begin(), mouse_.end(), [](const KeyState& s) { return s.held; })) return true;
  return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  });
}

// Flags are set only on a real change of state. A press and a release within one frame leave both
// down and up set with held false, so a quick tap is still noticed.
void Input::SetMouseButton(int button, bool held) {
  if (button < 0 || button >= kMouseButtons) return;
  KeyState& s = mouse_[button];
  if (held && !s.held) s.down = keyEdges_ = true;
  if (!held && s.held) s.up = keyEdges_ = true;
  s.held = held;
}

void Input::InjectMouseDown(const Vec2& position, int button) {
  mousePosition_ = position;
  if (Captured()) {
    if (button == 0 && capturedPress) capturedPress(position);
    return;
  }
  // A second press of a held button is dropped, also when a finger is what holds button 0.
  if (button < 0 || button >= kMouseButtons || mouse_[button].held) return;
  SetMouseButton(button, true);
  if (button == 0) Ui(engine_).PointerDown(kMousePointer, position);
}

void Input::InjectMouseMove(const Vec2& position) {
  mousePosition_ = position;
  if (Captured()) return;
  Ui(engine_).PointerMove(kMousePointer, position);
}

void Input::InjectMouseUp(const Vec2& position, int button) {
  mousePosition_ = position;
  if (Captured()) return;
  // A lift without a recorded press, such as one whose press went to capturedPress, must not
  // produce an up flag or a UI release.
  if (button < 0 || button >= kMouseButtons || !mouse_[button].held) return;
  SetMouseButton(button, false);
  if (button == 0) Ui(engine_).PointerUp(kMousePointer, position);
}

// Skips finished touches because one id can be listed twice in a frame, lifted and then pressed
// again. The pointer is into touches_, so it is good only until that vector changes.
Touch* Input::FindTouch(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  }
  return nullptr;
}

void Input::InjectTouchDown(int fingerId, const Vec2& position) {
  if (Captured()) {
    if (capturedPress) capturedPress(position);
    return;
  }
  if (FindTouch(fingerId)) InjectTouchCancel(fingerId);  // its lift was lost: no tap
  touches_.push_back({fingerId, position, Vec2(0.f), TouchPhase::Began});
  // Phones have no mouse: mouse button 0 follows the first finger, so behaviours that ask
  // for "the pointer held down" work the same on both.
  if (!mouseFinger_ && !mouse_[0].held) {
    // Only a new press can claim the mouse role: if this finger lifts while a second one stays
    // down, button 0 goes up and the second does not take over.
    mouseFinger_ = fingerId;
    mousePosition_ = position;
    SetMouseButton(0, true);
  }
  Ui(engine_).PointerDown(fingerId, position);
}

void Input::InjectTouchMove(int fingerId, const Vec2& position) {
  if (Captured()) return;
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  // Adds up over the frame: moves from x 10 to 14 and then to 19 give a delta of 9.
  t->deltaPosition += position - t->position;
  t->position = position;
  // Began outlasts moves in the same frame, so behaviours do not miss the start of the touch.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  if (mouseFinger_ == fingerId) mousePosition_ = position;
  Ui(engine_).PointerMove(fingerId, position);
}

void Input::InjectTouchUp(int fingerId, const Vec2& position) {
  if (Captured()) return;
  EndTouch(fingerId, &position, TouchPhase::Ended);
}

void Input::InjectTouchCancel(int fingerId) { EndTouch(fingerId, nullptr, TouchPhase::Canceled); }

// A null position keeps the last known one, as a cancel brings none.
void Input::EndTouch(int fingerId, const Vec2* position, TouchPhase phase) {
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  if (position) {
    t->deltaPosition += *position - t->position;
    t->position = *position;
  }
  t->phase = phase;
  // Copied because UI listeners run below, and t points into a vector that a newly injected touch
  // could reallocate.
  const Vec2 at = t->position;
  if (mouseFinger_ == fingerId) {
    mouseFinger_.reset();
    mousePosition_ = at;
    SetMouseButton(0, false);
  }
  if (phase == TouchPhase::Canceled) {
    Ui(engine_).PointerCancel(fingerId);
  } else {
    Ui(engine_).PointerUp(fingerId, at);
  }
}

void Input::InjectKeyDown(KeyCode key) {
  if (key == KeyCode::None) return;
  KeyState& s = keys_[Slot(key)];
  if (s.held) return;  // auto-repeat is not a new press
  // Comes before the capture check so that Escape still asks to quit under a full-screen overlay.
  if (key == KeyCode::Escape) quitRequested_ = true;
  if (Captured()) return;
  s.held = s.down = keyEdges_ = true;
  const auto bindings = bindings_;  // a pressed button's listeners may rebind keys
  for (const Binding& b : bindings) {
    Button* button = b.button.Get();
    if (!button || b.key != key) continue;
    // The key is a finger on the button's middle: a panel over the button stops both.
    const Vec2 middle = button->Rect().ScreenRect().Center();
    // KeyHolder starts at 1000, so key code 32 presses as holder 1032, well away from the mouse's
    // -1 and small finger numbers.
    if (Ui(engine_).PressHandlerAt(middle) == button) button->PressBy(KeyHolder(key));
  }
}

void Input::InjectKeyUp(KeyCode key) {
  if (Captured()) return;
  ReleaseKey(key, true);
}

// Unlike the press, the release does no hit test: a panel that opened over the button meanwhile
// cannot keep it held. With `click` false the button is let go without a click.
void Input::ReleaseKey(KeyCode key, bool click) {
  KeyState& s = keys_[Slot(key)];
  if (!s.held) return;
  s.held = false;
  s.up = keyEdges_ = true;
  const auto bindings = bindings_;
  for (const Binding& b : bindings) {
    if (Button* button = b.button.Get(); button && b.key == key) button->ReleaseBy(KeyHolder(key), click);
  }
}

void Input::InjectTap(const Vec2& position) {
  InjectMouseDown(position);
  InjectMouseUp(position);
}

void Input::ReleaseAll() {
  for (int k = 0; k < kKeySlots; ++k) {
    if (keys_[k].held) ReleaseKey(static_cast<KeyCode>(k), false);  // focus lost: no click
  }
  // Ids are gathered first, since each cancel changes touches_ and calls into the UI while a loop
  // over it would still be running.
  std::vector<int> fingers;
  for (const Touch& t : touches_) {
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) fingers.push_back(t.fingerId);
  }
  for (int id : fingers) InjectTouchCancel(id);
  // Cancelling the fingers has already released a button 0 that followed one, so what is still
  // held here belongs to the real mouse.
  for (int b = 0; b < kMouseButtons; ++b) {
    if (!mouse_[b].held) continue;
    SetMouseButton(b, false);
    if (b == 0) Ui(engine_).PointerCancel(kMousePointer);
  }
}

// Replaces the key's earlier binding and drops those whose button is gone. One button may still
// have several keys.
void Input::BindKey(KeyCode key, Button& button) {
  std::erase_if(bindings_, [key](const Binding& b) { return b.key == key || !b.button.Get(); });
  bindings_.push_back({key, &button});
}

void Input::UnbindKey(KeyCode key) {
  std::erase_if(bindings_, [key](const Binding& b) { return b.key == key; });
}

void Input::EndFrame() {
  // Most frames press and release nothing: the 512 key slots are left alone then.
  if (keyEdges_) {
    for (KeyState& s : keys_) s.down = s.up = false;
    for (KeyState& s : mouse_) s.down = s.up = false;
    keyEdges_ = false;
  }
  // Finished touches go only now, after behaviours had the frame to see them; the rest start the
  // next frame at rest.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.f);
  }
}

}  // namespace engine
