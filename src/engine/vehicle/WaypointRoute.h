#pragma once
// A route through ordered waypoint objects: its length, and for any distance along it a
// point (position and unit direction). Between waypoints the route follows a
// Catmull-Rom curve through them; distances are measured along that curve and clamped
// to the route's two ends. Moving a waypoint re-measures the route on the next query.
//
//   auto& route = levelRoute.AddComponent<WaypointRoute>();
//   route.SetWaypointsFromChildren();
//   RoutePoint p = route.GetRoutePoint(progressDistance + 10.f);
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct RoutePoint {
  Vec3 position{0.f};
  Vec3 direction{0.f, 0.f, 1.f};  ///< unit
};

class WaypointRoute : public Behaviour {
 public:
  /// The waypoints in route order.
  std::vector<SceneObject*> waypoints;

  /// Takes this object's direct children, in order, as the waypoints.
  void SetWaypointsFromChildren();
  /// The waypoints in route order.
  const std::vector<SceneObject*>& Waypoints() const { return waypoints; }

  /// Length of the route along its curve (0 with fewer than two waypoints).
  float Length() const;
  /// The route point at `distance` along the route, clamped to both ends.
  RoutePoint GetRoutePoint(float distance) const;
  Vec3 GetRoutePosition(float distance) const { return GetRoutePoint(distance).position; }
  Vec3 GetRouteDirection(float distance) const { return GetRoutePoint(distance).direction; }
  /// Positions along the curve every `stepMetres` (at least 5 cm), both ends always
  /// included, so a route shorter than one step still gives its two ends; none for a
  /// route without length. Feeds `Primitives::RoadStrip` for a road along the route.
  std::vector<Vec3> SampledPositions(float stepMetres = 2.f) const;

 private:
  struct Sample {
    float distance;
    Vec3 position;
    std::size_t segment;
    float t;  // curve parameter within the segment
  };
  void Refresh() const;
  Vec3 CurvePoint(std::size_t segment, float t) const;
  Vec3 CurveTangent(std::size_t segment, float t) const;
  Vec3 DirectionNear(std::size_t sample) const;

  mutable std::vector<Vec3> points_;
  mutable std::vector<std::uint64_t> versions_;
  mutable std::vector<Sample> samples_;
};

}  // namespace engine
