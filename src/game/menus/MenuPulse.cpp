/*
 * Eases a scale towards its target, one step per call: from 1 to 1.1 at fraction 0.1 gives 1.01,
 * then 1.019.
 */
#include "game/menus/MenuPulse.h"

#include "engine/core/SceneObject.h"

namespace game {

void PulseTowards(engine::SceneObject* object, float target, float fraction) {
  if (!object) return;
  const engine::Vec3 scale = object->transform.LocalScale();
  const float x = scale.x + (target - scale.x) * fraction;
  const float y = scale.y + (target - scale.y) * fraction;
  object->transform.SetLocalScale(engine::Vec3(x, y, 0.f));
}

}  // namespace game
