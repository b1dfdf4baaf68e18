#pragma once
// Whether a car has gone beyond a finish trigger along the level (+z), on it or wide of
// it. The finish line and its steps reach only a little past the road's edges; a car
// thrown wider still must not slip by them unseen.
#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
class SceneObject;
}  // namespace engine

namespace game {

/// `position` lies beyond the far face of the box trigger on `trigger` (its own z without one).
bool GoneByTrigger(const engine::SceneObject& trigger, const engine::Vec3& position);
/// The same with the trigger's box already looked up (`box`: its first BoxCollider, or null).
bool GoneByTrigger(const engine::SceneObject& trigger, const engine::BoxCollider* box, const engine::Vec3& position);

}  // namespace game
