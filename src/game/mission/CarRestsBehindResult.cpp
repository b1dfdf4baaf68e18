/*
 * Looks at the player's car at intervals and makes its body kinematic once it has stayed in place
 * between two looks. rested_ is not cleared again, so each instance does this at most once.
 */
#include "game/mission/CarRestsBehindResult.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/GameManager.h"

namespace game {

void CarRestsBehindResult::OnEnable() {
  looked_ = false;
  sinceLook_ = kLookEvery;  // the first look at once
}

void CarRestsBehindResult::Update() {
  if (rested_) return;
  sinceLook_ += engine().time.deltaTime;
  if (sinceLook_ < kLookEvery) return;
  sinceLook_ = 0.f;
  const GameManager* mission = GameManager::instance;
  engine::SceneObject* car = mission ? mission->cars.ActiveCar : nullptr;
  auto* body = car ? car->GetComponent<engine::Rigidbody>() : nullptr;
  if (!body || body->IsKinematic()) return;
  const engine::Vec3 at = car->transform.Position();
  const engine::Vec3 velocity = body->Velocity();
  // The first look has no earlier position to compare with. Two centimetres in 0.25 s means an
  // average below 0.08 m/s, height included.
  const bool still = looked_ && glm::length(at - lastLook_) < kStillMetres &&
                     glm::length(engine::Vec2(velocity.x, velocity.z)) < kStillSpeed;
  lastLook_ = at;
  looked_ = true;
  if (!still) return;
  body->SetKinematic(true);
  rested_ = true;
}

}  // namespace game
