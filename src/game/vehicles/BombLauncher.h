#pragma once
// The player's bomb thrower on bonus missions: it lobs one bomb at `target`, the rival.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class BombLauncher : public engine::Behaviour {
 public:
  engine::SceneObject* throwPos = nullptr;
  /// The rival the next bomb is thrown at (set whenever a rival is created).
  engine::SceneObject* target = nullptr;

  /// Throws the bomb at `target`; nothing without a target.
  void LaunchBomb();
};

}  // namespace game
