#pragma once
// Builds a car from its content record: body, wheels, brake lights, rigid body and the
// wheeled-vehicle component, with the game's behaviours on top. Player cars get the
// driving assist and the bomb launcher; rivals get their driver.
#include "game/scenes/CarContent.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class CarFactory {
 public:
  /// A player car named `objectName`, hidden until the mission controller places it.
  static engine::SceneObject& BuildPlayerCar(engine::Engine& engine, const CarSpec& spec, const std::string& objectName);
  /// A rival car (the root of a rival template's copy).
  static engine::SceneObject& BuildRivalCar(engine::Engine& engine, const CarSpec& spec);

 private:
  static engine::SceneObject& BuildCommon(engine::Engine& engine, const CarSpec& spec, const std::string& objectName);
  static void AddBodyMeshes(engine::Engine& engine, engine::SceneObject& car, const CarSpec& spec);
};

}  // namespace game
