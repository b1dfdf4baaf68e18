#pragma once
// The screens around a mission on their own canvas: the upgrade offer, the garage, the
// mode panel and the settings panel. Built after the player cars, whose models the
// garage's stand shows.
#include "game/scenes/CarContent.h"

namespace engine {
class Engine;
}

namespace game {

class GameManager;

class MenuScreensBuilder {
 public:
  static void Build(engine::Engine& engine, GameManager& manager, const CarCatalogue& cars);
};

}  // namespace game
