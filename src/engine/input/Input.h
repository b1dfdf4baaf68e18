#pragma once
// What the player's hands are doing: the mouse, fingers on the screen and keys, as
// queried by behaviours each frame ("is the pointer held down?", "did Return go down this
// frame?"). In a window the SDL backend feeds it; headless, scripts and tests inject the
// same events, and either way a press goes through the UI's hit testing, so an injected
// tap lands exactly where a real one would. Positions are screen pixels, origin at the
// bottom-left corner, y up. Space and the Up arrow are bound to the race pedal by the
// scene that builds it (BindKey); Escape asks the app to quit.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Button;
class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0.f};
  Vec2 deltaPosition{0.f};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  /// Pointer id of the mouse in the UI.
  static constexpr int kMousePointer = -1;

  explicit Input(Engine& engine);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// The engine's input service, made on first use.
  static Input& Of(Engine& engine);

  // Queries, as behaviours read them during a frame.
  bool GetKey(KeyCode key) const;
  /// The key went down since the previous frame ended.
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  /// Mouse button 0 (left), 1 (right) or 2 (middle); button 0 also follows the first finger.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  /// The mouse, or the first finger while one is down.
  Vec2 MousePosition() const { return mousePosition_; }
  /// A mouse button or a finger is down.
  bool PointerHeld() const;
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  /// Fingers on the screen (and those lifted this frame, phase Ended or Canceled).
  const std::vector<Touch>& Touches() const { return touches_; }
  /// Escape was pressed or the window was closed.
  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  /// Something drawn over the whole game (a full-screen ad) takes all input while this
  /// answers true: the game sees none of it, and `capturedPress` gets each press of a
  /// pointer (mouse or finger) in pixels. Escape still asks to quit.
  std::function<bool()> captured;
  std::function<void(const Vec2&)> capturedPress;

  // Feeding: the SDL backend, scripts and tests all call these.
  void InjectMouseDown(const Vec2& position, int button = 0);
  void InjectMouseMove(const Vec2& position);
  void InjectMouseUp(const Vec2& position, int button = 0);
  void InjectTouchDown(int fingerId, const Vec2& position);
  void InjectTouchMove(int fingerId, const Vec2& position);
  void InjectTouchUp(int fingerId, const Vec2& position);
  /// The system took the finger away (a call came in): no click follows.
  void InjectTouchCancel(int fingerId);
  void InjectKeyDown(KeyCode key);
  void InjectKeyUp(KeyCode key);
  /// Mouse down and up at one point: a tap.
  void InjectTap(const Vec2& position);
  /// Lets go of every key, button and finger (the window lost focus).
  void ReleaseAll();

  /// Holding `key` holds `button` as a finger on its middle would (Space and Up for the
  /// race pedal), so a panel covering the button blocks the key too. One button per key.
  void BindKey(KeyCode key, Button& button);
  void UnbindKey(KeyCode key);

  /// Ends the frame's "went down / went up" flags; the engine calls it after each frame.
  void EndFrame();

 private:
  bool Captured() const { return captured && captured(); }
  struct KeyState {
    bool held = false, down = false, up = false;
  };
  struct Binding {
    KeyCode key;
    WeakRef<Button> button;
  };
  static constexpr int kKeySlots = 512;
  static constexpr int kMouseButtons = 3;
  static int Slot(KeyCode key);
  static int KeyHolder(KeyCode key) { return 1000 + static_cast<int>(key); }
  Touch* FindTouch(int fingerId);
  void SetMouseButton(int button, bool held);
  void EndTouch(int fingerId, const Vec2* position, TouchPhase phase);
  void ReleaseKey(KeyCode key, bool click);

  Engine& engine_;
  int hookId_ = 0;
  std::array<KeyState, kKeySlots> keys_{};
  std::array<KeyState, kMouseButtons> mouse_{};
  Vec2 mousePosition_{0.f};
  std::vector<Touch> touches_;
  std::vector<Binding> bindings_;
  std::optional<int> mouseFinger_;  // the finger that mouse button 0 follows
  bool quitRequested_ = false;
  bool keyEdges_ = false;  // some key or button went down or up since the last EndFrame
};

}  // namespace engine
