#pragma once
// A car's damage allowance (its health) and the holder of its floating health bar. The
// impact rules that use the allowance up live here too as they are built.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class Slider;
}  // namespace engine

namespace game {

class GameManager;

class VehicleDamage : public engine::Behaviour {
 public:
  GameManager* Manager = nullptr;
  /// Remaining damage allowance; the car is wrecked below 0.1.
  float maxDamage = 100.f;
  engine::Slider* healthBar = nullptr;
  /// The health bar's holder: shown and detached from the car on bonus missions.
  engine::SceneObject* healthObj = nullptr;
};

}  // namespace game
