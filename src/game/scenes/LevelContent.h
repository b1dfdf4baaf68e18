#pragma once
// The ten levels as a designer writes them in content/levels/level01.json … level10.json:
// spawn pose, the player's route along +z, environment, bonus flag with the rival's spawn
// and route, the finish line and the end field. See docs/playing.md for the format.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/scenes/ObstacleFactory.h"

namespace game {

class JsonFields;

struct PoseSpec {
  engine::Vec3 position{0.f};
  engine::Vec3 eulerAngles{0.f};  ///< degrees
};

struct LevelSpec {
  std::string file;  ///< e.g. "levels/level03.json", for messages
  std::string name;
  int environment = 0;  ///< 0 forest, 1 city, 2 desert
  bool bonus = false;
  float roadHalfWidth = 6.f;
  PoseSpec spawn;
  std::vector<engine::Vec3> route;
  PoseSpec rivalSpawn;
  std::vector<engine::Vec3> rivalRoute;
  engine::Vec3 finish{0.f};
  engine::Vec3 endField{0.f};
  /// What the cars crash into, the end field's row or boxes included.
  std::vector<ObstacleSpec> obstacles;
};

class LevelContent {
 public:
  static constexpr int kLevelCount = 10;

  /// Loads all ten levels from `contentDir`/levels; throws ContentError naming the file.
  static std::vector<LevelSpec> LoadAll(const std::filesystem::path& contentDir);
  /// Loads one level file; `label` names it in errors.
  static LevelSpec Load(const std::filesystem::path& file, const std::string& label);
  /// The file name of level `index` (0-based): "level01.json" … "level10.json".
  static std::string FileName(int index);

 private:
  static PoseSpec ReadPose(const JsonFields& fields);
  static void CheckRoute(const JsonFields& fields, const std::string& key, const std::vector<engine::Vec3>& route);
};

}  // namespace game
