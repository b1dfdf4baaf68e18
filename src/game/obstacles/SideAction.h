#pragma once
// A side barrier. A car that runs into its trigger is taken off the course for a moment:
// the player's car loses the pedal (controls hidden, throttle off, hand brake on) for 4 s,
// a rival waits 2 s; then the car is put back upright on x = 0 at the z of its current
// guide point (or the rival's current waypoint) and the barrier is armed again. While it
// holds one car, another car entering it is ignored.
#include "engine/core/Behaviour.h"
#include "game/vehicles/ICarActions.h"

namespace engine {
class SceneObject;
}

namespace game {

class SideAction : public engine::Behaviour, public ICarActions {
 public:
  /// Set while a car is held; cleared by ResetTrigger.
  bool isEnter = false;
  bool isPlayerCar = false;
  bool isRivalCar = false;
  engine::SceneObject* playerCar = nullptr;
  engine::SceneObject* rivalCar = nullptr;

  /// Seconds the player's car and a rival are held.
  static constexpr float kPlayerHoldSeconds = 4.f;
  static constexpr float kRivalHoldSeconds = 2.f;

  void Awake() override;
  /// A car entered the barrier's trigger.
  void CarTriggerAction(CarPhysics& _carPhysics) override;
  /// The delayed "ResetTrigger": puts the held car back on the course and re-arms.
  void ResetTrigger();

 private:
  static void PutBack(engine::SceneObject& car, const engine::SceneObject* guide);
};

}  // namespace game
