/*
 * Translates SDL events into calls on the Input service. Pump drains the queue and Handle sends
 * each event on, converting positions to bottom-left pixels and SDL finger ids to small numbers on
 * the way. Both conversions of position rely on the sizes that RefreshScreenSize stores, which is
 * why it runs at construction and again on each size change.
 */
#include "engine/input/SdlInputBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

SdlInputBackend::SdlInputBackend(Engine& engine, SDL_Window* window)
    : engine_(engine), input_(Input::Of(engine)), window_(window) {
  RefreshScreenSize();
}

void SdlInputBackend::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

// Without a window the sizes keep their 1 by 1 defaults and the UI is not told of any.
void SdlInputBackend::RefreshScreenSize() {
  if (!window_) return;
  int w = 0, h = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  if (dw <= 0 || dh <= 0) {  // no GL drawable yet: points are pixels
    dw = w;
    dh = h;
  }
  // Only positive sizes are stored, so the division in WindowPointToScreen never meets a zero.
  if (w > 0 && h > 0) windowPoints_ = {static_cast<float>(w), static_cast<float>(h)};
  if (dw > 0 && dh > 0) drawable_ = {static_cast<float>(dw), static_cast<float>(dh)};
  // The UI gets the same pixel size the positions are scaled to, so hit tests and pointers agree.
  Ui(engine_).SetScreenSize(drawable_);
}

// With a window of 800 by 600 points and a drawable of 1600 by 1200 pixels, the point (100, 50)
// becomes (200, 1100): doubled, then y flipped.
Vec2 SdlInputBackend::WindowPointToScreen(float x, float y) const {
  const Vec2 scale = drawable_ / windowPoints_;  // HiDPI: more pixels than points
  return {x * scale.x, drawable_.y - y * scale.y};
}

// Fingers come as fractions, so window points play no part: (0.25, 0.25) on 1600 by 1200 pixels
// gives (400, 900).
Vec2 SdlInputBackend::FingerToScreen(float x, float y) const { return {x * drawable_.x, (1.f - y) * drawable_.y}; }

// Only a finger going down may allocate; for others an unknown id gives -1 and the caller drops
// the event. With 0, 1 and 2 in use and 1 lifted, the next new finger becomes 1 again.
int SdlInputBackend::FingerIndex(long long sdlFinger, bool allocate) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  // The lowest number no finger uses, as phones number their touches.
  int index = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [index](const auto& f) { return f.second == index; })) ++index;
  fingers_[sdlFinger] = index;
  return index;
}

void SdlInputBackend::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: input_.RequestQuit(); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
        RefreshScreenSize();
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input_.ReleaseAll();
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        input_.RequestQuit();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // SDL's copy of a finger, already handled
      // Input's order is left, right, middle, which differs from SDL's own numbering.
      const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      const Vec2 at = WindowPointToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        input_.InjectMouseDown(at, button);
      } else {
        input_.InjectMouseUp(at, button);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input_.InjectMouseMove(WindowPointToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
      input_.InjectTouchDown(FingerIndex(e.tfinger.fingerId, true), FingerToScreen(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (const int f = FingerIndex(e.tfinger.fingerId, false); f >= 0) {
        input_.InjectTouchMove(f, FingerToScreen(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_FINGERUP:
      if (const int f = FingerIndex(e.tfinger.fingerId, false); f >= 0) {
        // Frees the number for the next finger, even if Input ignores the lift because it is
        // captured; f already holds the copy needed below.
        fingers_.erase(e.tfinger.fingerId);
        input_.InjectTouchUp(f, FingerToScreen(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_KEYDOWN:
      // After ReleaseAll a key still physically down is no longer marked held, so its repeats
      // would otherwise count as a new press.
      if (!e.key.repeat) input_.InjectKeyDown(TranslateKey(e.key.keysym.sym));
      break;
    case SDL_KEYUP: input_.InjectKeyUp(TranslateKey(e.key.keysym.sym)); break;
    default: break;
  }
}

// Works on key codes, not scancodes, so a letter follows the user's keyboard layout rather than
// its place on the board.
KeyCode SdlInputBackend::TranslateKey(int sdlKey) {
  // Letters, digits, space, return, escape, tab, backspace and delete share their codes.
  if ((sdlKey >= SDLK_a && sdlKey <= SDLK_z) || (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)) return static_cast<KeyCode>(sdlKey);
  // The function keys run in sequence, so the distance from F1 carries over: F5 is KeyCode::F1
  // plus 4.
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
  }
  switch (sdlKey) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back button
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    // InjectKeyDown ignores None, so pressing an unmapped key changes nothing.
    default: return KeyCode::None;
  }
}

}  // namespace engine
