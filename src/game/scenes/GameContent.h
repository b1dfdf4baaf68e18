#pragma once
// Everything the gameplay scene is built from that a designer edits: the ten levels, the
// cars and rivals, and the scene tuning. Loaded once at start-up, so a broken file stops
// the game before its first frame with a message that names the file.
#include <filesystem>
#include <vector>

#include "game/scenes/CarContent.h"
#include "game/scenes/LevelContent.h"

namespace game {

struct GameContent {
  std::filesystem::path dir;
  std::vector<LevelSpec> levels;
  CarCatalogue cars;
  SceneTuning tuning;

  /// Loads every content file from `dir`; throws ContentError on the first fault.
  static GameContent Load(const std::filesystem::path& dir);
};

}  // namespace game
