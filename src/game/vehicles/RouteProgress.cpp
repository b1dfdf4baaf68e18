/*
 * The target is placed from the distance as it stood on entry, so a gain made at the end shows in
 * the target on the next call. The caller keeps the distance between calls.
 */
#include "game/vehicles/RouteProgress.h"

#include "engine/core/SceneObject.h"

namespace game {

void AdvanceRouteProgress(const engine::WaypointRoute& route, const engine::Vec3& carPosition, float forwardSpeed,
                          const RouteLookAhead& lookAhead, engine::SceneObject* target, float& progressDistance,
                          engine::RoutePoint& progressPoint) {
  if (target) {
    const engine::Vec3 at =
        route.GetRoutePosition(progressDistance + lookAhead.targetOffset + lookAhead.targetFactor * forwardSpeed);
    const engine::Vec3 heading =
        route.GetRouteDirection(progressDistance + lookAhead.speedOffset + lookAhead.speedFactor * forwardSpeed);
    target->transform.SetPositionAndRotation(at, engine::math::LookRotation(heading));
  }
  progressPoint = route.GetRoutePoint(progressDistance);
  const engine::Vec3 toPoint = progressPoint.position - carPosition;
  // A negative dot product means the point lies behind the car along the route. With a gap of 4
  // the distance grows by 2.
  if (glm::dot(toPoint, progressPoint.direction) < 0.f) progressDistance += glm::length(toPoint) * 0.5f;
}

}  // namespace game
