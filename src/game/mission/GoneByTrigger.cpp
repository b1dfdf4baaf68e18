/*
 * Tests along z alone against the trigger's far face: with the trigger at z 100, box centre 1 and
 * size 4, a car counts as gone past 103.
 */
#include "game/mission/GoneByTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace game {

bool GoneByTrigger(const engine::SceneObject& trigger, const engine::Vec3& position) {
  return GoneByTrigger(trigger, trigger.GetComponent<engine::BoxCollider>(), position);
}

bool GoneByTrigger(const engine::SceneObject& trigger, const engine::BoxCollider* box, const engine::Vec3& position) {
  const float farFace = box ? box->center.z + box->size.z / 2.f : 0.f;
  return position.z > trigger.transform.Position().z + farFace;
}

}  // namespace game
