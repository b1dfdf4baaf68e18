// Boxes against single triangles: the points found directly lie where the box and the
// triangle really touch, agree with Bullet's general search on how deep and which way, and
// crates thrown onto a strip road come to rest on its surface.
#include <gtest/gtest.h>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/BoxTriangleContact.h"
#include "engine/physics/PhysicsTestSupport.h"

namespace engine::testing {
namespace {

struct Point {
  btVector3 normal, at;
  btScalar depth;
};

// Stands where Bullet would pass its own contact collector and keeps the points in the order they
// are reported. BoxTriangleContacts and Bullet's detector both write to it, so their answers can
// be compared directly.
struct Points : btDiscreteCollisionDetectorInterface::Result {
  std::vector<Point> found;
  void setShapeIdentifiersA(int, int) override {}
  void setShapeIdentifiersB(int, int) override {}
  void addContactPoint(const btVector3& normal, const btVector3& at, btScalar depth) override {
    found.push_back({normal, at, depth});
  }
  // Depth is negative when the shapes overlap, so the deepest point has the smallest value. With
  // no points the result stays BT_LARGE_FLOAT.
  btScalar Deepest() const {
    btScalar d = BT_LARGE_FLOAT;
    for (const Point& p : found) d = std::min(d, p.depth);
    return d;
  }
};

// A triangle on the ground, legs 4 m along x and z.
const btVector3 kGroundTriangle[3] = {{0.f, 0.f, 0.f}, {0.f, 0.f, 4.f}, {4.f, 0.f, 0.f}};
const btVector3 kUnitHalf(0.5f, 0.5f, 0.5f);
// The largest gap at which points are still expected: a box 1 cm above the face gives four, one 3
// cm above gives none.
constexpr btScalar kThreshold = 0.02f;

btTransform Pose(const btVector3& at, const btVector3& axis = {0.f, 1.f, 0.f}, float degrees = 0.f) {
  return btTransform(btQuaternion(axis, glm::radians(degrees)), at);
}

// A unit box turned by `turn` over (x, z), its lowest corner `depth` below the ground.
btTransform Sunk(const btQuaternion& turn, float x, float z, float depth) {
  // The three bits of c pick the sign of each half extent, which runs through the eight corners.
  // The lowest one after turning tells how far the box reaches below its centre.
  btScalar lowest = BT_LARGE_FLOAT;
  for (int c = 0; c < 8; ++c) {
    const btVector3 corner((c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f, (c & 4) ? 0.5f : -0.5f);
    lowest = std::min(lowest, quatRotate(turn, corner).y());
  }
  // Turned 45 degrees about x, the lowest corner is 0.707 below the centre, so a depth of 0.01
  // puts the centre at 0.697.
  return btTransform(turn, btVector3(x, -lowest - depth, z));
}

TEST(BoxTriangleContactTest, PointsLieWhereTheBoxTouchesTheTriangle) {
  struct Case {
    const char* where;
    btTransform pose;
    int points;
    btScalar depth;  // of the deepest point
  };
  // The corner case turns 45 degrees about x first, then about 35.3 degrees about z, which stands
  // the box's long diagonal upright. In the last case the long edge cuts the square footprint from
  // corner to corner, leaving a triangle and so three points.
  const Case cases[] = {
      {"sunk 1 cm, flat, inside the face", Pose({1.f, 0.49f, 1.f}), 4, -0.01f},
      {"1 cm above, flat", Pose({1.f, 0.51f, 1.f}), 4, 0.01f},
      {"turned about its upright, flat", Pose({1.f, 0.49f, 1.f}, {0.f, 1.f, 0.f}, 30.f), 4, -0.01f},
      {"on one edge, tilted 45 degrees", Sunk(btQuaternion(btVector3(1.f, 0.f, 0.f), glm::radians(45.f)), 1.f, 1.f, 0.01f),
       2, -0.01f},
      {"on one corner",
       Sunk(btQuaternion(btVector3(0.f, 0.f, 1.f), std::atan(1.f / std::sqrt(2.f))) *
                btQuaternion(btVector3(1.f, 0.f, 0.f), glm::radians(45.f)),
            1.f, 1.f, 0.01f),
       1, -0.01f},
      {"half over the long edge", Pose({2.f, 0.49f, 2.f}), 3, -0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Points out;
    // The call returns true for shapes apart as well, so the result says nothing about touching;
    // the collected points do.
    ASSERT_TRUE(BoxTriangleContacts(kUnitHalf, 0.f, c.pose, kGroundTriangle, kThreshold, out));
    EXPECT_EQ(static_cast<int>(out.found.size()), c.points);
    EXPECT_NEAR(out.Deepest(), c.depth, 2e-3f);
    for (const Point& p : out.found) {
      EXPECT_NEAR(p.normal.y(), 1.f, 1e-4f);
      EXPECT_NEAR(p.at.y(), 0.f, 1e-4f);  // on the triangle
      EXPECT_GE(p.at.x(), -1e-4f);
      EXPECT_GE(p.at.z(), -1e-4f);
      // The long edge is the line x + z = 4, so together with the two checks above this keeps the
      // point within the triangle.
      EXPECT_LE(p.at.x() + p.at.z(), 4.f + 1e-4f);
    }
  }
}

TEST(BoxTriangleContactTest, ShapesApartReportNothing) {
  // The first box leaves a 3 cm gap, just over the threshold. The last one overlaps the triangle's
  // extent along x, y and z, and is apart only on the diagonal: its centre is 0.778 from the
  // corner at the origin while its turned face reaches 0.5.
  const btTransform apart[] = {Pose({1.f, 0.53f, 1.f}), Pose({1.f, -0.6f, 1.f}), Pose({3.f, 0.f, 3.f}),
                               Pose({-0.6f, 0.f, 1.f}), Pose({-0.55f, 0.45f, -0.55f}, {0.f, 1.f, 0.f}, 45.f)};
  for (const btTransform& pose : apart) {
    Points out;
    EXPECT_TRUE(BoxTriangleContacts(kUnitHalf, 0.f, pose, kGroundTriangle, kThreshold, out));
    EXPECT_TRUE(out.found.empty()) << pose.getOrigin().x() << " " << pose.getOrigin().y() << " " << pose.getOrigin().z();
  }
}

// Bullet's search of a box with almost no margin (so both see the same sharp box).
Points BulletSearch(const btVector3& half, const btTransform& pose, const btVector3 (&corners)[3]) {
  btBoxShape box(half);
  box.setMargin(1e-4f);
  btTriangleShape triangle(corners[0], corners[1], corners[2]);
  triangle.setMargin(0.f);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver epa;
  btGjkPairDetector gjk(&box, &triangle, &simplex, &epa);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = pose;
  // The triangle's corners are already world positions, so it needs no pose of its own.
  input.m_transformB.setIdentity();
  // Pairs up to 1 m apart are reported too, with a positive depth, and the caller has to sort them
  // out.
  input.m_maximumDistanceSquared = 1.f;
  Points out;
  gjk.getClosestPoints(input, out, nullptr);
  return out;
}

TEST(BoxTriangleContactTest, OverlapAgreesWithBulletsSearchInDepthAndDirection) {
  // The seed is fixed, so a failing case comes up again under the same number.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1.f, 1.f);
  const btVector3 tilted[3] = {{-1.f, 0.2f, -1.f}, {0.5f, -0.3f, 2.5f}, {2.5f, 0.4f, -0.5f}};
  int compared = 0;
  for (int i = 0; i < 400; ++i) {
    const btVector3 half(0.2f + 0.3f * std::abs(unit(random)), 0.05f + 0.3f * std::abs(unit(random)), 0.3f);
    const btQuaternion turn(btVector3(unit(random), unit(random), unit(random)).normalized(), 3.f * unit(random));
    const btTransform pose(turn, btVector3(0.6f + unit(random), 0.25f * unit(random), 0.6f + unit(random)));
    const Points bullet = BulletSearch(half, pose, tilted);
    // Pairs that are apart or overlap by less than 2 mm are left out, as the depths are compared
    // with that same tolerance.
    if (bullet.found.empty() || bullet.found.front().depth > -2e-3f) continue;
    SCOPED_TRACE("case " + std::to_string(i));
    Points direct;
    ASSERT_TRUE(BoxTriangleContacts(half, 0.f, pose, tilted, kThreshold, direct));
    ASSERT_FALSE(direct.found.empty());
    EXPECT_NEAR(direct.Deepest(), bullet.found.front().depth, 2e-3f);
    // A dot product of 0.99 allows about 8 degrees between the two directions.
    EXPECT_GT(direct.found.front().normal.dot(bullet.found.front().normal), 0.99f);
    ++compared;
  }
  // Without this the test would pass even if nearly all random pairs had been skipped above.
  EXPECT_GT(compared, 100);
}

struct Rest {
  std::vector<float> heights;
  float fastest = 0.f;
};

// Runs the same throw with either contact search. The crates differ in place, turn and speed, from
// 2 to 6 m/s along the road, so they land on different corners and edges.
Rest DropCrates(bool direct) {
  PhysicsScene s;
  s.World().SetDirectBoxContacts(direct);
  s.engine.CreateObject("road").AddComponent<MeshCollider>().sharedMesh = StripRoad(0.f);
  std::vector<Rigidbody*> crates;
  for (int i = 0; i < 5; ++i) {
    Rigidbody& crate = s.Box("crate" + std::to_string(i), {-3.f + 1.5f * static_cast<float>(i), 1.5f, 1.f});
    crate.transform.SetEulerAngles({20.f * static_cast<float>(i), 35.f * static_cast<float>(i), 10.f});
    crate.SetVelocity({0.f, 0.f, 2.f + static_cast<float>(i)});
    crate.SetAngularVelocity({3.f, 1.f, 0.f});
    crates.push_back(&crate);
  }
  s.Seconds(6.f);
  Rest r;
  for (const Rigidbody* c : crates) {
    // Read once the time is up: heights and speeds describe the end of the run, not the tumbling
    // before it.
    r.heights.push_back(c->transform.Position().y);
    r.fastest = std::max(r.fastest, glm::length(c->Velocity()));
  }
  return r;
}

TEST(BoxTriangleContactTest, CratesThrownOnAStripRoadComeToRestOnItsSurface) {
  for (bool direct : {true, false}) {
    SCOPED_TRACE(direct ? "searched directly" : "Bullet's search");
    const Rest r = DropCrates(direct);
    // A unit crate at rest on a face stands with its centre half a metre above the road.
    for (float y : r.heights) EXPECT_NEAR(y, 0.5f, 0.03f);
    // Height alone would also pass a crate that is still sliding flat along the road.
    EXPECT_LT(r.fastest, 0.05f);
  }
}

}  // namespace
}  // namespace engine::testing
