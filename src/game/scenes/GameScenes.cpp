#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"

namespace game {

void RegisterScenes(engine::Engine& engine) {
  // The splash has no content of its own yet; the app starts on it.
  engine.scenes.RegisterBuilder("Splash", [](engine::Engine&) {});
}

}  // namespace game
