#pragma once
// Fills a level with its obstacles from the level file's "obstacles" list, and lays out
// its end field: the EndPointObstacle past the finish with a row of rag-doll figures
// (made one by one once the level is shown) or a field of crate stacks.
#include <vector>

#include "game/scenes/ObstacleFactory.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class GameManager;
class JsonFields;
class LevelsData;
struct LevelSpec;

class ObstacleBuilder {
 public:
  /// The level file's "obstacles" entries (none when the key is absent); throws
  /// ContentError naming the entry for an unknown type or a malformed field.
  static std::vector<ObstacleSpec> Read(const JsonFields& level);
  /// Places the level's obstacles under its object and sets its end field.
  static void BuildForLevel(engine::Engine& engine, LevelsData& level, const LevelSpec& spec);
  /// The end-scene props, once per scene (hidden until an end field brings them).
  static void BuildEndSceneProps(engine::Engine& engine, GameManager& manager);

 private:
  static void BuildEndField(engine::Engine& engine, ObstacleFactory& factory, LevelsData& level, const LevelSpec& spec);
};

}  // namespace game
