#pragma once
// Shows a display stand only while a window onto it is on screen. A shown stand costs
// draw calls every frame like anything in the level, so the unlock cards' stands stay
// hidden through the race and come up with the card that shows them. Several
// windows can look at one stand (a car's card on the win and on the failure screen); it
// stays up while any of them does.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

namespace game {

class StandModelWhileSeen : public engine::Behaviour {
 public:
  /// The stand shown while seen.
  engine::WeakRef<engine::SceneObject> model;
  /// Shared by every window onto `model`: how many of them are shown.
  std::shared_ptr<int> shownWindows = std::make_shared<int>(0);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
