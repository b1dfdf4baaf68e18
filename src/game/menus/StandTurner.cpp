#include "game/menus/StandTurner.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void StandTurner::Update() {
  // Real time: the stand keeps turning while a paused game shows the garage.
  transform.Rotate(engine::Vec3(0.f, degreesPerSecond * engine().time.unscaledDeltaTime, 0.f));
}

}  // namespace game
