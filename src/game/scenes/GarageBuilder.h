#pragma once
// Builds the garage panel for a 540 x 960 portrait phone: the coin counter, the turning
// stand in its frame with the car's number and name, the row of car buttons, the scroller
// of car cards with its bar, the price with the coin and video unlocks for a locked car,
// the select control for an owned one, and the back control.
#include "game/scenes/CarContent.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class CarSelection;
class GameManager;
class Upgrades;
class swipe;

class GarageBuilder {
 public:
  /// The garage as `manager.hud.carGaragePanel`; call it once the player cars are built.
  static void Build(engine::Engine& engine, GameManager& manager, engine::Transform& canvas, const CarCatalogue& cars,
                    Upgrades* upgrades);

 private:
  static void BuildStandFrame(engine::Engine& engine, CarSelection& garage, engine::Transform& panel,
                              const CarCatalogue& cars);
  static void BuildCarButtons(engine::Engine& engine, CarSelection& garage, engine::Transform& panel,
                              const CarCatalogue& cars);
  static swipe& BuildScroller(engine::Engine& engine, CarSelection& garage, engine::Transform& panel,
                              const CarCatalogue& cars);
  static void BuildPurchase(engine::Engine& engine, CarSelection& garage, engine::Transform& panel);
};

}  // namespace game
