#include "game/obstacles/ObjectRotation.h"

#include "engine/core/Engine.h"

namespace game {

void ObjectRotation::FixedUpdate() {
  const float degrees = roationSpeed * engine().time.deltaTime;
  // One axis at a time, x then y then z, each about the axes as the last turn left them.
  if (X) transform.Rotate(engine::Vec3(degrees, 0.f, 0.f));
  if (Y) transform.Rotate(engine::Vec3(0.f, degrees, 0.f));
  if (Z) transform.Rotate(engine::Vec3(0.f, 0.f, degrees));
}

}  // namespace game
