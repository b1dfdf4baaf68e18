#pragma once
// The loading overlay inside the gameplay scene: fills its bar over a given time, then
// loads a named scene. The result screens use it to reload "GamePlay" for the next (or
// the same) mission.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
}

namespace game {

class LoadingManager : public engine::Behaviour {
 public:
  /// Seconds the bar has been filling.
  float time = 0.f;
  /// Filled image whose fill amount shows the progress, 0..1.
  engine::Image* loadingBar = nullptr;
  /// The scene loaded when the bar is done.
  std::string SceneName;

  /// Fills the bar for `Timer` seconds, then loads `_sceneName` (call it while the overlay is shown).
  void LoadScene(float Timer, const std::string& _sceneName);

 private:
  engine::Routine Loading(float duration);
  engine::Routine LoadNamedScene();
};

}  // namespace game
