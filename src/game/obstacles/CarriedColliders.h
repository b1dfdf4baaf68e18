#pragma once
// What the physics thrift behaviours (LeftBehindFreezer, DistanceActivation) take out of the
// world and give back: a body with the colliders it carries, never a car or a car's part.
#include <vector>

namespace engine {
class Collider;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class MissionContext;

/// The enabled colliders that belong to `body`: on its own object and on descendants without
/// a body of their own. Switched off with the body, so none falls to the next body up the
/// hierarchy or stands on as scenery.
std::vector<engine::Collider*> CollidersCarriedBy(engine::Rigidbody& body);
/// Whether `object` is the mission's car or rival, or hangs on one of them.
bool IsPartOfACar(const engine::SceneObject& object, const MissionContext& mission);

}  // namespace game
