#pragma once
// What a trigger does when a car enters it: the finish line, the finish steps and the
// obstacles implement it next to engine::Behaviour, and a car's CarPhysics calls it for
// every trigger it enters.
namespace game {

class CarPhysics;

class ICarActions {
 public:
  virtual ~ICarActions() = default;
  /// A car entered this trigger; `_carPhysics` is that car.
  virtual void CarTriggerAction(CarPhysics& _carPhysics) = 0;
};

}  // namespace game
