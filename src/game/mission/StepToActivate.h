#pragma once
// The finish steps beyond a level's finish line, hidden until the line is crossed. The
// car's remaining damage allowance picks the one step that is shown: the better the car
// held up, the further away it lies. Each level carries its own set; the set of the level
// being played registers itself as the mission controller's stepActivateObj.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class StepToActivate : public engine::Behaviour {
 public:
  /// Entry k - 1 is shown for a remaining allowance of about 10 × k.
  std::vector<engine::SceneObject*> steps;
  /// One flag per step, index-matched to `steps`.
  std::vector<engine::SceneObject*> flags;
  /// The flag of the step shown at the crossing.
  engine::SceneObject* currentFlag = nullptr;
  /// The step shown at the crossing, or null before it (or when that step is missing).
  engine::SceneObject* shownStep = nullptr;

  /// Shows the step for the player car's remaining damage allowance.
  void StepToActivateFunc();
  /// The step number k for an allowance: allowance / 10 to the nearest whole number, halves
  /// to even (45 -> 4, 55 -> 6); 0 for a wrecked car's negative allowance.
  static int StepNumber(float allowance);
  /// The step index shown for step number k (k = 0 uses the first step).
  static int StepIndex(int k) { return k <= 0 ? 0 : k - 1; }

  void OnEnable() override;
};

}  // namespace game
