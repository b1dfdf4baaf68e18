#include "game/mission/LoadingManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/mission/LoadingBarFill.h"

namespace game {

namespace {
// Lets the full bar be seen before the scene goes.
constexpr float kHoldRealSeconds = 0.1f;
}  // namespace

void LoadingManager::LoadScene(float Timer, const std::string& _sceneName) {
  if (!gameObject.ActiveInHierarchy()) {
    engine::log::Warning("LoadingManager: the overlay is hidden; loading " + _sceneName + " at once");
    engine().scenes.LoadSceneAsync(_sceneName);
    return;
  }
  SceneName = _sceneName;
  // The bar's loop never runs for no time at all; the load must still happen.
  if (Timer <= 0.f) {
    StartRoutine(LoadNamedScene());
    return;
  }
  StartRoutine("Loading", Loading(Timer));
}

engine::Routine LoadingManager::Loading(float duration) {
  return FillLoadingBar(engine(), time, loadingBar, duration, [this] { StartRoutine(LoadNamedScene()); });
}

engine::Routine LoadingManager::LoadNamedScene() {
  co_await engine::RealSeconds{kHoldRealSeconds};
  engine().scenes.LoadSceneAsync(SceneName);
  // Nothing of this scene may still animate into the next one.
  engine::Tweens(engine()).StopAll();
}

}  // namespace game
