#pragma once
// Route progress shared by the player's driving assist and the rival's driver: a steering
// target placed ahead on the route by speed, and a progress distance that only moves on.
#include "engine/core/Math.h"
#include "engine/vehicle/WaypointRoute.h"

namespace engine {
class SceneObject;
}

namespace game {

/// How far ahead the target (offset + factor × forward speed) and its heading are taken.
struct RouteLookAhead {
  float targetOffset = 0.f;
  float targetFactor = 0.f;
  float speedOffset = 0.f;
  float speedFactor = 0.f;
};

/// One step for a car at `carPosition` going `forwardSpeed` m/s: places `target` (when set)
/// on the route, looking along it; refreshes `progressPoint` at `progressDistance`, and moves
/// `progressDistance` on by half the gap once the car has passed that point.
void AdvanceRouteProgress(const engine::WaypointRoute& route, const engine::Vec3& carPosition, float forwardSpeed,
                          const RouteLookAhead& lookAhead, engine::SceneObject* target, float& progressDistance,
                          engine::RoutePoint& progressPoint);

}  // namespace game
