#pragma once
// The bonus-race content of the gameplay scene: the rival templates with their drivers,
// the wreck of each rival (index-matched) that bursts into loose pieces and burns, and
// the bomb every player car can throw.
#include <string>

#include "engine/core/Prefab.h"
#include "game/scenes/CarContent.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class GameManager;

class RivalFactory {
 public:
  /// Fills the controller's rival and wreck templates from `cars` and gives every player
  /// car's launcher the bomb.
  static void Build(GameManager& manager, const CarCatalogue& cars);

  /// A rival car with its driver tuned from `spec` (the root of a rival template's copy).
  static engine::SceneObject& BuildRival(engine::Engine& engine, const CarSpec& spec);
  /// The burst wreck of the rival `spec`: pieces that fly apart when it appears, and fire.
  static engine::SceneObject& BuildWreck(engine::Engine& engine, const CarSpec& spec);
  /// One bomb, with its whistle.
  static engine::SceneObject& BuildBomb(engine::Engine& engine);
  /// The looping fire of a wreck, hidden until the burst lights it.
  static engine::SceneObject& AddFire(engine::Engine& engine, engine::SceneObject& parent);
  static engine::SceneObject& AddFlash(engine::Engine& engine, engine::SceneObject& parent);
  /// The smoke column over a burst wreck, hidden until the burst.
  static engine::SceneObject& AddSmoke(engine::Engine& engine, engine::SceneObject& parent);

  /// Name of the wreck of the rival called `rivalName`.
  static std::string WreckName(const std::string& rivalName) { return rivalName + " wreck"; }
};

}  // namespace game
