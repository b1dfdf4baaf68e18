#pragma once
// The splash scene as the player sees it for its four seconds: the game's name, a car
// turning slowly on a lit stand and the loading bar. Everything here must be quick to
// build: it stands between the process start and the first picture on screen, so it
// uses no physics and no level content.
namespace engine {
class Engine;
}

namespace game {

class SplashSceneBuilder {
 public:
  /// Builds the splash's picture and its SplashController (the services come separately).
  static void Build(engine::Engine& engine);

 private:
  static void BuildStage(engine::Engine& engine);
  static void BuildShowCar(engine::Engine& engine);
  static void BuildOverlay(engine::Engine& engine);
};

}  // namespace game
