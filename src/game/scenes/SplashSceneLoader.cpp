#include "game/scenes/SplashSceneLoader.h"

#include "engine/core/Engine.h"

namespace game {

// The store was created before this behaviour, so its Start has already run; the load
// itself happens at the end of this frame.
void SplashSceneLoader::Start() { engine().scenes.LoadScene("GamePlay"); }

}  // namespace game
