#include "game/mission/GoneByTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace game {

bool GoneByTrigger(const engine::SceneObject& trigger, const engine::Vec3& position) {
  const auto* box = trigger.GetComponent<engine::BoxCollider>();
  const float farFace = box ? box->center.z + box->size.z / 2.f : 0.f;
  return position.z > trigger.transform.Position().z + farFace;
}

}  // namespace game
