#pragma once
// Turns the garage's display stand slowly about its upright axis, so the car on it shows
// every side while the player looks. A stand with no car shown on it (the garage closed,
// no unlock card up) stands still: turning it moved the whole hidden car model under it
// every frame of the race for nobody.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

namespace game {

class StandTurner : public engine::Behaviour {
 public:
  /// Degrees per second.
  float degreesPerSecond = 20.f;
  /// The car models that stand on it; it turns while any of them is shown.
  std::vector<engine::WeakRef<engine::SceneObject>> riders;

  void Update() override;
  /// Whether a car on the stand is shown.
  bool CarShown() const;
};

}  // namespace game
