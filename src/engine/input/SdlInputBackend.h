#pragma once
// Feeds the Input service from SDL: mouse, fingers, keys, the window closing, losing
// focus and changing size. SDL positions (window points, top-left origin; fingers as
// fractions of the window) become drawable pixels with the origin at the bottom-left.
#include <map>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
class Input;

class SdlInputBackend {
 public:
  /// Reads events for `window` (SDL's video must be running) into the engine's Input.
  SdlInputBackend(Engine& engine, SDL_Window* window);

  /// Drains SDL's event queue; call once before each frame.
  void Pump();
  /// Handles one SDL event.
  void Handle(const SDL_Event& event);
  /// Our key for an SDL key code (SDL_Keycode); None when the game has no use for it.
  static KeyCode TranslateKey(int sdlKey);

 private:
  Vec2 WindowPointToScreen(float x, float y) const;
  Vec2 FingerToScreen(float x, float y) const;
  int FingerIndex(long long sdlFinger, bool allocate);
  void RefreshScreenSize();

  Engine& engine_;
  Input& input_;
  SDL_Window* window_;
  Vec2 drawable_{1.f, 1.f};
  Vec2 windowPoints_{1.f, 1.f};
  std::map<long long, int> fingers_;  // SDL finger id -> our small finger number
};

}  // namespace engine
