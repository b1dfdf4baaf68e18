#include "game/obstacles/DistanceActivation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/obstacles/CarriedColliders.h"
#include "game/vehicles/MissionContext.h"

namespace game {

void DistanceActivation::Update() {
  sinceCheck_ += engine().time.deltaTime;
  if (sinceCheck_ < checkEvery) return;
  sinceCheck_ = 0.f;
  Look();
}

void DistanceActivation::Look() {
  MissionContext* mission = MissionContext::Current();
  const engine::SceneObject* car = mission ? mission->DrivenCar() : nullptr;
  if (!car) return;
  float leadZ = car->transform.Position().z;
  if (const engine::SceneObject* rival = mission->RacingRival()) leadZ = std::max(leadZ, rival->transform.Position().z);
  const float wakeZ = leadZ + aheadMetres;
  WakeNear(wakeZ);
  ParkFar(wakeZ, *mission);
}

void DistanceActivation::WakeNear(float wakeZ) {
  std::erase_if(parked_, [wakeZ](const Parked& p) {
    engine::Rigidbody* body = p.body.Get();
    if (!body) return true;
    // Game code that lets a waiting body loose wants it moving at once.
    if (body->IsKinematic() && body->transform.Position().z > wakeZ) return false;
    for (const auto& c : p.colliders) {
      if (engine::Collider* collider = c.Get()) collider->SetEnabled(true);
    }
    body->SetEnabled(true);
    return true;
  });
}

void DistanceActivation::ParkFar(float wakeZ, const MissionContext& mission) {
  // A copy: a body switched off leaves the world's list.
  const std::vector<engine::Rigidbody*> bodies = engine::PhysicsWorld::Of(engine()).Bodies();
  for (engine::Rigidbody* body : bodies) {
    // Only what game code alone moves: a loose body far ahead (a wreck bursting, debris a
    // rival threw) is moving in sight and keeps its physics.
    if (!body->IsKinematic() || body->transform.Position().z <= wakeZ) continue;
    if (IsPartOfACar(body->gameObject, mission)) continue;
    Parked parked{body, {}};
    for (engine::Collider* collider : CollidersCarriedBy(*body)) {
      parked.colliders.emplace_back(collider);
      collider->SetEnabled(false);
    }
    body->SetEnabled(false);
    parked_.push_back(std::move(parked));
  }
}

}  // namespace game
