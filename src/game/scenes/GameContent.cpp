/*
 * Collects levels, cars and tuning from one folder into a single value, keeping the folder's path.
 */
#include "game/scenes/GameContent.h"

namespace game {

GameContent GameContent::Load(const std::filesystem::path& dir) {
  GameContent content;
  content.dir = dir;
  content.levels = LevelContent::LoadAll(dir);
  content.cars = CarContent::Load(dir);
  content.tuning = CarContent::LoadTuning(dir);
  return content;
}

}  // namespace game
