/*
 * Builds each primitive and checks its geometry: attribute counts, unit normals, bounds, and
 * triangles that face the right way. Two helpers carry the general checks; ExpectFacesOutward
 * judges a triangle by its winding, not by its stored normals, and so needs a convex shape and a
 * point on its inner side. The flat plane and the road strip are checked for facing up.
 */
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

// Every triangle of a closed convex solid centred near `inside` must face away from it:
// a reversed triangle is culled by the GPU and shows as a hole.
void ExpectFacesOutward(const Mesh& mesh, const Vec3& inside) {
  ASSERT_FALSE(mesh.indices.empty()) << mesh.name;
  ASSERT_EQ(mesh.indices.size() % 3, 0u) << mesh.name;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    // at() throws on an index past the vertex list, so a bad index fails the test instead of
    // reading stray memory.
    const Vec3 a = mesh.positions.at(mesh.indices[i]);
    const Vec3 b = mesh.positions.at(mesh.indices[i + 1]);
    const Vec3 c = mesh.positions.at(mesh.indices[i + 2]);
    // The cross product of two edges gives the direction the winding faces. It must point the same
    // way as the line from `inside` to the triangle's centre, which is a positive dot product.
    const Vec3 n = glm::cross(b - a, c - a);
    // A triangle without area has no direction to judge and covers no pixels, so it is passed
    // over.
    if (glm::length(n) < 1e-7f) continue;
    EXPECT_GT(glm::dot(n, (a + b + c) / 3.f - inside), 0.f) << mesh.name << " triangle " << i / 3;
  }
}

void ExpectConsistentAttributes(const Mesh& mesh) {
  // Normals and uvs are looked up with the same index as positions, so all three lists must be
  // equally long.
  EXPECT_EQ(mesh.normals.size(), mesh.positions.size()) << mesh.name;
  EXPECT_EQ(mesh.uvs.size(), mesh.positions.size()) << mesh.name;
  for (const auto& n : mesh.normals) EXPECT_NEAR(glm::length(n), 1.f, 1e-3f) << mesh.name;
}

TEST(Primitives, SolidsAreClosedOutwardFacingAndSized) {
  struct Case {
    std::string name;
    std::function<MeshPtr()> make;
    Vec3 inside;
    Vec3 expectedMin, expectedMax;
  };
  // The default size, from which the bounds expected of CarBody() are worked out: centred in x and
  // z, but standing on y = 0.
  const CarBodySize car;
  const Case cases[] = {
      {"box", [] { return Primitives::Box(Vec3(2.f, 1.f, 4.f)); }, Vec3(0.f), Vec3(-1, -0.5f, -2), Vec3(1, 0.5f, 2)},
      {"cylinder", [] { return Primitives::Cylinder(0.5f, 2.f, 12); }, Vec3(0.f), Vec3(-0.5f, -1, -0.5f),
       Vec3(0.5f, 1, 0.5f)},
      {"sphere", [] { return Primitives::Sphere(1.f, 16, 10); }, Vec3(0.f), Vec3(-1), Vec3(1)},
      {"wheel", [] { return Primitives::Wheel(0.35f, 0.25f, 14); }, Vec3(0.f), Vec3(-0.125f, -0.35f, -0.35f),
       Vec3(0.125f, 0.35f, 0.35f)},
      {"car hull", [] { return Primitives::CarBody(); }, Vec3(0.f, 0.3f, 0.f),
       Vec3(-car.width / 2, 0.f, -car.length / 2), Vec3(car.width / 2, car.height, car.length / 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshPtr mesh = c.make();
    ExpectConsistentAttributes(*mesh);
    Vec3 lo, hi;
    mesh->Bounds(lo, hi);
    for (int k = 0; k < 3; ++k) {
      // The slack is for round shapes whose points miss an axis. On a rim of 14 even steps with a
      // point on one axis, the nearest to the other is 12.9 degrees off and reaches 0.35 *
      // cos(12.9°) = 0.341, which is 0.009 short.
      EXPECT_NEAR(lo[k], c.expectedMin[k], 0.02f) << "axis " << k;
      EXPECT_NEAR(hi[k], c.expectedMax[k], 0.02f) << "axis " << k;
    }
    if (c.name != "car hull") ExpectFacesOutward(*mesh, c.inside);  // the hull is two solids: see below
  }
}

TEST(Primitives, PrismsFaceOutwardWhateverTheOutlineOrder) {
  // The car is built from prisms of side outlines; designers may list an outline either
  // way round, and both must come out closed and facing outward.
  std::vector<Vec2> outline = {{-2.f, 0.f}, {2.f, 0.f}, {2.2f, 0.6f}, {1.f, 1.2f}, {-1.5f, 1.2f}, {-2.1f, 0.5f}};
  for (int pass = 0; pass < 2; ++pass) {
    MeshBuilder builder("prism");
    builder.ConvexPrism(outline, 0.9f);
    const MeshPtr mesh = builder.Finish();
    ExpectConsistentAttributes(*mesh);
    ExpectFacesOutward(*mesh, Vec3(0.f, 0.6f, 0.f));
    // Turns the outline round for the second pass, so the same prism is built from both
    // directions.
    std::reverse(outline.begin(), outline.end());
  }
}

TEST(Primitives, CarWindowsSitOnTheCabin) {
  const MeshPtr body = Primitives::CarBody();
  const MeshPtr windows = Primitives::CarWindows();
  ASSERT_FALSE(windows->indices.empty());
  Vec3 lo, hi, bodyLo, bodyHi;
  windows->Bounds(lo, hi);
  body->Bounds(bodyLo, bodyHi);
  // Half the body's height serves as the hull line here.
  EXPECT_GT(lo.y, 0.5f * bodyHi.y) << "panes are above the hull line";
  EXPECT_LE(hi.y, bodyHi.y + 0.02f);
  EXPECT_LT(hi.x, bodyHi.x) << "panes stay inside the body's width";
}

TEST(Primitives, PlaneFacesUpWithUvsAcrossIt) {
  const MeshPtr plane = Primitives::Plane(10.f, 20.f, 3);
  ExpectConsistentAttributes(*plane);
  // A plane has no inside, so a point 1 m below stands in for it: facing away from that point
  // means facing up.
  ExpectFacesOutward(*plane, Vec3(0.f, -1.f, 0.f));
  Vec3 lo, hi;
  plane->Bounds(lo, hi);
  EXPECT_EQ(lo, Vec3(-5.f, 0.f, -10.f));
  EXPECT_EQ(hi, Vec3(5.f, 0.f, 10.f));
}

TEST(Primitives, RoadStripFollowsTheRouteFacingUp) {
  // The third point is repeated, giving a stretch of zero length. The strip must keep its full
  // width there too, although that stretch has no direction of its own.
  const std::vector<Vec3> route = {{0, 0, 0}, {0, 0, 10}, {5, 1, 20}, {5, 1, 20}, {10, 2, 30}};
  const MeshPtr road = Primitives::RoadStrip(route, 6.f, 10.f);
  ASSERT_EQ(road->positions.size(), route.size() * 2);
  ExpectConsistentAttributes(*road);
  for (std::size_t k = 0; k < route.size(); ++k) {
    // Route point k owns vertices 2k (left) and 2k + 1 (right), so 5 points give 10 vertices.
    const Vec3 left = road->positions[2 * k], right = road->positions[2 * k + 1];
    EXPECT_NEAR(glm::distance(left, right), 6.f, 1e-3f) << "point " << k;
    EXPECT_NEAR(glm::distance((left + right) * 0.5f, route[k]), 0.f, 1e-4f) << "centred on point " << k;
    EXPECT_LT(left.x, right.x + 1e-4f) << "u = 0 is the left edge looking along +z";
    EXPECT_EQ(road->uvs[2 * k].x, 0.f);
    EXPECT_EQ(road->uvs[2 * k + 1].x, 1.f);
  }
  // Vertex 2 is the left edge at the second point, 10 m along the route, and 10 / 10 = 1.
  EXPECT_NEAR(road->uvs[2].y, 1.f, 1e-4f) << "10 m along at 10 m per v";
  // A y above 0.5 means less than 60 degrees of tilt, enough for this sloping route.
  for (const auto& n : road->normals) EXPECT_GT(n.y, 0.5f);
}

TEST(Primitives, RoadStripOfTooFewPointsIsEmpty) {
  // One point or none spans no stretch of road, so there is nothing to draw.
  EXPECT_TRUE(Primitives::RoadStrip({}, 4.f)->indices.empty());
  EXPECT_TRUE(Primitives::RoadStrip({Vec3(1.f)}, 4.f)->indices.empty());
  // All points in one place: a degenerate but valid strip, never NaN.
  const MeshPtr dot = Primitives::RoadStrip({Vec3(0.f), Vec3(0.f)}, 4.f);
  for (const auto& p : dot->positions) EXPECT_FALSE(glm::any(glm::isnan(p)));
}

}  // namespace
}  // namespace engine

