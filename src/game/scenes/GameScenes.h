#pragma once
// The game's entry point for the app: registers the builders of every scene the game has.
namespace engine {
class Engine;
}

namespace game {

/// Registers the scene builders ("Splash", "GamePlay", ...) with the engine's scene manager.
void RegisterScenes(engine::Engine& engine);

}  // namespace game
