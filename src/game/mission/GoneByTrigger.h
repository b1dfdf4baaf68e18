#pragma once
// Whether a car has gone beyond a finish trigger along the level (+z), on it or wide of
// it. The finish line and its steps reach only a little past the road's edges; a car
// thrown wider still must not slip by them unseen.
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

/// `position` lies beyond the far face of the box trigger on `trigger` (its own z without one).
bool GoneByTrigger(const engine::SceneObject& trigger, const engine::Vec3& position);

}  // namespace game
