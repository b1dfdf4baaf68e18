#include "game/menus/SplashController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/RemoteValues.h"
#include "game/mission/LoadingBarFill.h"
#include "platform/store/PersistentStore.h"

namespace game {

namespace {
constexpr const char* kFirstTimeKey = "FirstTimeInGame";
constexpr const char* kGamePlayScene = "GamePlay";
// Lets the last of the bar be seen before the scene goes.
constexpr float kHoldRealSeconds = 0.1f;
}  // namespace

void SplashController::Start() { StartRoutine("Loading", Loading(kSplashSeconds)); }

engine::Routine SplashController::Loading(float duration) {
  return FillLoadingBar(engine(), time, loadingBar, duration, [this] { StartRoutine("LoadScene", LoadScene()); });
}

engine::Routine SplashController::LoadScene() {
  co_await engine::RealSeconds{kHoldRealSeconds};
  ReportFirstOpen();
  engine().scenes.LoadSceneAsync(kGamePlayScene);
}

void SplashController::ReportFirstOpen() {
  auto* store = engine().services.Get<platform::PersistentStore>();
  RemoteValues* events = RemoteValues::Instance;
  if (!store) return;
  // The progress store usually marks the first run before this point (it starts with the
  // splash); then even a fresh install reports an ordinary open.
  const int firstTime = store->GetInt(kFirstTimeKey);
  if (firstTime == 0) {
    if (events) events->LogOpenFirst_FTUX();
    store->SetInt(kFirstTimeKey, 1);
  } else if (firstTime == 1 && events) {
    events->LogOpenFirst();
  }
  if (!events) engine::log::Warning("splash: no RemoteValues in the scene; the first-open event is not reported");
}

}  // namespace game
