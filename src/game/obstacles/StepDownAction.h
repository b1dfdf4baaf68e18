#pragma once
// A step (a bollard, a raised slab) that sinks into the ground when any car enters the
// trigger in front of it: its local height goes to −2 over 2 s, overshooting a little.
#include "engine/core/Behaviour.h"
#include "game/vehicles/ICarActions.h"

namespace engine {
class SceneObject;
}

namespace game {

class StepDownAction : public engine::Behaviour, public ICarActions {
 public:
  /// The step that sinks.
  engine::SceneObject* objToMove = nullptr;
  /// One-shot flag.
  bool isEnter = false;

  static constexpr float kSunkLocalY = -2.f;
  static constexpr float kSinkSeconds = 2.f;

  /// A car entered the trigger: the step sinks (once).
  void CarTriggerAction(CarPhysics& _carPhysics) override;
};

}  // namespace game
