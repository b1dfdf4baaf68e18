#include "game/menus/StandTurner.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

bool StandTurner::CarShown() const {
  for (const auto& rider : riders) {
    if (const engine::SceneObject* car = rider.Get(); car && car->ActiveInHierarchy()) return true;
  }
  return false;
}

void StandTurner::Update() {
  if (!CarShown()) return;
  // Real time: the stand keeps turning while a paused game shows the garage.
  transform.Rotate(engine::Vec3(0.f, degreesPerSecond * engine().time.unscaledDeltaTime, 0.f));
}

}  // namespace game
