/*
 * Loads the splash scene and steps the engine by a fixed frame time until a current level exists
 * or the time limit is used up.
 */
#include "game/scenes/SplashBoot.h"

#include "engine/core/Engine.h"
#include "game/mission/GameManager.h"

namespace game {

bool FirstMissionLaidOut() { return GameManager::instance && GameManager::instance->progress.CurrentLevel; }

bool PlayThroughSplash(engine::Engine& engine, double frameSeconds, double limitSeconds) {
  engine.LoadSceneImmediate("Splash");
  for (double played = 0.0; played < limitSeconds; played += frameSeconds) {
    if (FirstMissionLaidOut()) return true;
    engine.Tick(frameSeconds);
  }
  // The last tick may have been the one that laid the mission out.
  return FirstMissionLaidOut();
}

}  // namespace game
