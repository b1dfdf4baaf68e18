#pragma once
// The three environments the levels are played in: the ground shared by forest and
// desert (two materials per look), the city with its own ground and buildings, three
// groups of roadside props, three skies, the fog colours and the sun. The builder wires
// them into the mission controller, whose ChangeEnv switches between them.
#include "game/scenes/CarContent.h"

namespace engine {
class Engine;
}

namespace game {

class GameManager;

class EnvironmentBuilder {
 public:
  /// Builds every environment object and sets the manager's environment fields.
  static void Build(engine::Engine& engine, GameManager& manager, const SceneTuning& tuning);

 private:
  static void BuildGround(engine::Engine& engine, GameManager& manager);
  static void BuildCity(engine::Engine& engine, GameManager& manager);
  static void BuildSideProps(engine::Engine& engine, GameManager& manager);
  static void BuildSkyAndLight(engine::Engine& engine, GameManager& manager, const SceneTuning& tuning);
};

}  // namespace game
