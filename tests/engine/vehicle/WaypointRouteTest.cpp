/*
 * Builds routes out of waypoint objects in a physics scene and checks what the route answers for a
 * distance along it: position, direction, total length and evenly spaced samples. Each test lays
 * its own route through the fixture's helper, then queries it, also with distances before the
 * start and past the end. Routes with coinciding, single or no waypoints are covered as well, and
 * so is a waypoint moved after the route was measured.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsTestSupport.h"
#include "engine/vehicle/WaypointRoute.h"

namespace engine {
namespace {

using testing::PhysicsScene;

class WaypointRouteTest : public ::testing::Test {
 protected:
  // The children are created in list order before the component collects them, since the
  // collecting is done once here. A second call in one test adds a separate root, so two routes
  // can stand side by side.
  WaypointRoute& Route(std::initializer_list<Vec3> points) {
    SceneObject& root = s.engine.CreateObject("route");
    for (const Vec3& p : points) s.engine.CreateObject("wp", &root.transform).transform.SetPosition(p);
    auto& route = root.AddComponent<WaypointRoute>();
    route.SetWaypointsFromChildren();
    return route;
  }
  PhysicsScene s;
};

TEST_F(WaypointRouteTest, StraightRouteHasItsLengthAndPointsAndClampsAtTheEnds) {
  WaypointRoute& r = Route({{0.f, 0.f, 0.f}, {0.f, 0.f, 10.f}, {0.f, 0.f, 30.f}});
  ASSERT_EQ(r.Waypoints().size(), 3u);
  EXPECT_NEAR(r.Length(), 30.f, 0.05f);
  struct Case {
    float distance;
    float z;
  };
  // The waypoints lie on the z axis from 0 to 30, so distance and z agree. Distance -5 is held at
  // z 0 and 100 at z 30.
  for (Case c : {Case{0.f, 0.f}, Case{10.f, 10.f}, Case{22.5f, 22.5f}, Case{-5.f, 0.f}, Case{100.f, 30.f}}) {
    const RoutePoint p = r.GetRoutePoint(c.distance);
    EXPECT_NEAR(p.position.z, c.z, 0.1f) << c.distance;
    EXPECT_NEAR(p.position.x, 0.f, 1e-4f);
    EXPECT_NEAR(p.direction.z, 1.f, 1e-4f) << c.distance;
  }
}

TEST_F(WaypointRouteTest, CurvedRoutePassesThroughItsWaypointsWithUnitDirections) {
  WaypointRoute& r = Route({{0.f, 0.f, 0.f}, {0.f, 0.f, 20.f}, {20.f, 0.f, 40.f}, {20.f, 5.f, 80.f}});
  const float length = r.Length();
  // Longer than the straight legs would be short of, shorter than a wild overshoot.
  const float chords = 20.f + std::sqrt(800.f) + std::sqrt(1625.f);
  // The straight legs measure 20, about 28.28 and about 40.31, so the length must lie between
  // about 88.6 and 97.5.
  EXPECT_GT(length, chords - 0.01f);
  EXPECT_LT(length, chords * 1.1f);
  bool passedMiddle = false;
  Vec3 lastDirection = r.GetRouteDirection(0.f);
  // The walk begins one unit before the start and runs past the end, so the clamped stretches must
  // give unit directions too.
  for (float d = -1.f; d <= length + 1.f; d += 0.5f) {
    const RoutePoint p = r.GetRoutePoint(d);
    ASSERT_NEAR(glm::length(p.direction), 1.f, 1e-4f) << d;
    // A steering target that looks along the route must not jerk between queries.
    EXPECT_GT(glm::dot(p.direction, lastDirection), std::cos(glm::radians(5.f))) << d;
    lastDirection = p.direction;
    // Queries are 0.5 apart, so one of them falls within 0.25 along the route of the middle
    // waypoint and the 0.5 radius cannot be stepped over.
    if (glm::length(p.position - Vec3(20.f, 0.f, 40.f)) < 0.5f) passedMiddle = true;
  }
  EXPECT_TRUE(passedMiddle);
  EXPECT_NEAR(glm::length(r.GetRoutePosition(length) - Vec3(20.f, 5.f, 80.f)), 0.f, 1e-3f);
  // Heading right on the bend, forward again near the end.
  EXPECT_GT(r.GetRouteDirection(length * 0.45f).x, 0.3f);
  EXPECT_GT(r.GetRouteDirection(length).z, 0.9f);
}

TEST_F(WaypointRouteTest, DegenerateRoutesStillGiveUnitDirections) {
  // The first two waypoints coincide, so that leg has no direction of its own to normalise. The
  // last query, 10, lies past the end of the route.
  WaypointRoute& stacked = Route({{0.f, 0.f, 5.f}, {0.f, 0.f, 5.f}, {3.f, 0.f, 5.f}});
  for (float d : {0.f, 1.f, 3.f, 10.f}) {
    EXPECT_NEAR(glm::length(stacked.GetRouteDirection(d)), 1.f, 1e-4f) << d;
  }
  WaypointRoute& single = Route({{1.f, 2.f, 3.f}});
  EXPECT_EQ(single.Length(), 0.f);
  EXPECT_EQ(single.GetRoutePosition(7.f), Vec3(1.f, 2.f, 3.f));
  EXPECT_NEAR(glm::length(single.GetRouteDirection(7.f)), 1.f, 1e-6f);
}

TEST_F(WaypointRouteTest, MovingAWaypointReMeasuresTheRoute) {
  WaypointRoute& r = Route({{0.f, 0.f, 0.f}, {0.f, 0.f, 10.f}});
  EXPECT_NEAR(r.Length(), 10.f, 0.01f);
  // The length has been read once by now, so a value kept from that reading would still say 10.
  r.Waypoints()[1]->transform.SetPosition({0.f, 0.f, 25.f});
  EXPECT_NEAR(r.Length(), 25.f, 0.01f);
  // Distance 20 lies past the old end, so a stale measurement would clamp the position to z 10.
  EXPECT_NEAR(r.GetRoutePosition(20.f).z, 20.f, 0.05f);
}

TEST_F(WaypointRouteTest, SampledPositionsSpanTheRouteFromEndToEnd) {
  WaypointRoute& r = Route({{0.f, 0.f, 0.f}, {0.f, 0.f, 30.f}, {10.f, 0.f, 60.f}, {10.f, 0.f, 90.f}});
  const std::vector<Vec3> points = r.SampledPositions(2.f);
  ASSERT_GE(points.size(), static_cast<std::size_t>(r.Length() / 2.f));
  EXPECT_NEAR(glm::distance(points.front(), Vec3(0.f, 0.f, 0.f)), 0.f, 1e-3f);
  EXPECT_NEAR(glm::distance(points.back(), Vec3(10.f, 0.f, 90.f)), 0.f, 1e-3f);
  for (std::size_t k = 1; k < points.size(); ++k) {
    EXPECT_LE(glm::distance(points[k - 1], points[k]), 2.f + 1e-3f) << "no gap wider than a step at " << k;
  }
  EXPECT_EQ(Route({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}).SampledPositions(5.f).size(), 2u) << "shorter than a step";
  EXPECT_TRUE(Route({}).SampledPositions().empty()) << "no waypoints, no road";
}

}  // namespace
}  // namespace engine
