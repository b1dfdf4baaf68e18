#pragma once
// Builders of the game's two scenes. The splash creates the progress store on an object
// that survives every load, so it has started before anything reads it, and then loads
// "GamePlay". "GamePlay" holds every level (the obstacles only on the one being played), every player car, the HUD and panels, the
// environments, the chase camera and the sound channels, all wired into GameManager.
#include <cstddef>
#include <memory>

namespace engine {
class Engine;
}

namespace game {

struct GameContent;
class DataManager;

class GamePlayScene {
 public:
  /// Builds the splash scene.
  static void BuildSplash(engine::Engine& engine, const GameContent& content);
  /// Builds the gameplay scene from the loaded content.
  static void Build(engine::Engine& engine, const GameContent& content);
  /// The run's progress store, created (surviving scene loads) when there is none yet.
  static DataManager& EnsureDataManager(engine::Engine& engine, int carCount);
  /// The index of the level this load lays out, whose obstacles are built.
  static std::size_t LevelToBuildObstaclesFor(const DataManager& data, std::size_t levelCount);

 private:
  static void BuildCameraRig(engine::Engine& engine, class GameManager& manager, const GameContent& content);
  static void BuildSound(engine::Engine& engine, class GameManager& manager);
};

}  // namespace game
