/*
 * Answers two questions for code that takes bodies out of the physics: which colliders go with a
 * body, and whether an object belongs to a car.
 */
#include "game/obstacles/CarriedColliders.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/MissionContext.h"

namespace game {

std::vector<engine::Collider*> CollidersCarriedBy(engine::Rigidbody& body) {
  std::vector<engine::Collider*> carried;
  for (engine::Collider* collider : body.gameObject.GetComponentsInChildren<engine::Collider>(true)) {
    // A collider that is already off is left out, so a caller that later switches the whole list
    // on again does not enable it by mistake.
    if (collider->Enabled() && collider->gameObject.GetComponentInParent<engine::Rigidbody>() == &body) {
      carried.push_back(collider);
    }
  }
  return carried;
}

bool IsPartOfACar(const engine::SceneObject& object, const MissionContext& mission) {
  const engine::SceneObject* car = mission.DrivenCar();
  const engine::SceneObject* rival = mission.RacingRival();
  // The walk starts at the object itself, so the car's own root counts too. A missing car or rival
  // is null and matches no owner.
  for (const engine::Transform* t = &object.transform; t; t = t->Parent()) {
    const engine::SceneObject* owner = &t->Owner();
    if (owner == car || owner == rival) return true;
  }
  return false;
}

}  // namespace game
