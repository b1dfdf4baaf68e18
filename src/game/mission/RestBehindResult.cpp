/*
 * Freezes bodies that have come to rest by comparing their poses between timed looks. Update
 * gathers game time and calls Look, which checks the moving bodies that MayRest allows against the
 * poses kept in seen_. Those still for long enough become kinematic; the others form the map for
 * the next look.
 */
#include "game/mission/RestBehindResult.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/GameManager.h"

namespace game {

namespace {

// A quaternion and its negative are the same rotation, hence the abs; the min keeps rounding above
// 1 from making acos return NaN. A dot of 0.5 gives 120 degrees.
float DegreesBetween(const engine::Quat& a, const engine::Quat& b) {
  const float cosHalf = std::min(1.f, std::abs(glm::dot(a, b)));
  return glm::degrees(2.f * std::acos(cosHalf));
}

// Climbs the parents, so a body on a child part of the car counts too.
bool OnCar(const engine::Rigidbody& body, const engine::SceneObject* car) {
  for (const engine::Transform* t = &body.transform; t; t = t->Parent()) {
    if (&t->Owner() == car) return true;
  }
  return false;
}

}  // namespace

void RestBehindResult::OnEnable() {
  seen_.clear();
  sinceLook_ = kLookEvery;  // the first look at once
}

void RestBehindResult::Update() {
  sinceLook_ += engine().time.deltaTime;
  if (sinceLook_ < kLookEvery) return;
  sinceLook_ = 0.f;
  Look();
}

bool RestBehindResult::MayRest(const engine::Rigidbody& body) const {
  const GameManager* mission = GameManager::instance;
  if (!mission || !mission->RacingRival()) return true;
  return OnCar(body, mission->cars.ActiveCar);
}

void RestBehindResult::Look() {
  std::unordered_map<const engine::Rigidbody*, Seen> now;
  // A copy: a body made kinematic is rebuilt by the world.
  const std::vector<engine::Rigidbody*> bodies = engine::PhysicsWorld::Of(engine()).Bodies();
  for (engine::Rigidbody* body : bodies) {
    if (body->IsKinematic() || !MayRest(*body)) continue;
    Seen seen{body, body->transform.Position(), body->transform.Rotation(), 0};
    const auto before = seen_.find(body);
    // The same body (not a new one made where a destroyed one was) that stood still.
    if (before != seen_.end() && before->second.body.Get() == body &&
        glm::length(seen.position - before->second.position) < kStillMetres &&
        DegreesBetween(seen.rotation, before->second.rotation) < kStillDegrees) {
      seen.stillLooks = before->second.stillLooks + 1;
    }
    // A body first seen at look one has count 0, then 1, and is frozen at look three; any larger
    // move starts the count again.
    if (seen.stillLooks >= kStillLooks) {
      body->SetKinematic(true);
      ++rested_;
      continue;
    }
    now.emplace(body, seen);
  }
  seen_ = std::move(now);
}

}  // namespace game
