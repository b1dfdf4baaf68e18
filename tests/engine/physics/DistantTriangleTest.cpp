// A convex shape is not searched against mesh triangles it plainly stays clear of, and the
// world steps exactly as if it were: the clearance test on its own, then crates and a hull
// tumbling onto a strip road give the same poses, bit for bit, with the skip on and off.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/physics/DistantTriangleSkip.h"
#include "engine/physics/PhysicsTestSupport.h"

namespace engine::testing {
namespace {

TEST(DistantTriangleTest, ClearanceCountsAlongTheFaceNormalAndTheEdgeNormalsOnly) {
  // A right triangle on the ground, legs 4 m along x and z; a unit box (0.46 m core).
  const btVector3 corners[3] = {{0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, {0.f, 0.f, 4.f}};
  btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
  struct Case {
    const char* where;
    btVector3 at;
    float yawDegrees;
    bool apart;
  };
  const Case cases[] = {
      {"well above the face", {1.f, 0.6f, 1.f}, 0.f, true},
      {"resting on the face", {1.f, 0.5f, 1.f}, 0.f, false},
      {"well below the face", {1.f, -0.6f, 1.f}, 0.f, true},
      {"beyond the long edge", {3.5f, 0.f, 3.5f}, 0.f, true},
      {"across the long edge", {2.2f, 0.f, 2.2f}, 0.f, false},
      {"beyond a short edge", {1.f, 0.f, -1.f}, 0.f, true},
      {"turned so a corner reaches over a short edge", {1.f, 0.f, -0.62f}, 45.f, false},
      {"beside the face's plane but past its corner", {-1.f, 0.f, -1.f}, 0.f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const btTransform pose(btQuaternion(btVector3(0.f, 1.f, 0.f), glm::radians(c.yawDegrees)), c.at);
    EXPECT_EQ(ApartFromTriangle(box, pose, corners, 0.05f), c.apart);
  }
}

struct Tumble {
  std::vector<float> poses;
  std::uint64_t skipped = 0;
};

Tumble ThrowDebris(bool skip) {
  PhysicsScene s;
  s.World().SetSkipDistantTriangles(skip);
  s.World().SetDirectBoxContacts(false);  // the crates too go through Bullet's search
  s.engine.CreateObject("road").AddComponent<MeshCollider>().sharedMesh = StripRoad(0.1f);
  std::vector<Rigidbody*> debris;
  for (int i = 0; i < 6; ++i) {
    Rigidbody& crate = s.Box("crate" + std::to_string(i), {-3.f + 1.2f * static_cast<float>(i), 1.f, -2.f});
    crate.transform.SetEulerAngles({10.f * static_cast<float>(i), 25.f * static_cast<float>(i), 0.f});
    crate.SetVelocity({0.5f, 0.f, 3.f + static_cast<float>(i)});
    crate.SetAngularVelocity({2.f, 0.f, 1.f});
    debris.push_back(&crate);
  }
  SceneObject& bottle = s.engine.CreateObject("bottle");
  bottle.transform.SetPosition({0.5f, 1.5f, 0.f});
  auto& body = bottle.AddComponent<Rigidbody>();
  body.SetMass(2.f);
  body.SetVelocity({0.f, 0.f, 5.f});
  auto& hull = bottle.AddComponent<MeshCollider>();
  hull.sharedMesh = std::make_shared<Mesh>();
  for (int i = 0; i < 10; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / 10.f;
    for (float x : {-0.3f, 0.3f}) hull.sharedMesh->positions.push_back({x, 0.14f * std::cos(angle), 0.14f * std::sin(angle)});
  }
  hull.convex = true;
  debris.push_back(&body);
  Tumble t;
  for (int step = 0; step < 300; ++step) {
    s.Step();
    for (const Rigidbody* b : debris) {
      const Vec3 p = b->transform.Position();
      const Quat q = b->transform.Rotation();
      t.poses.insert(t.poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
  }
  // Nothing fell through the road.
  for (const Rigidbody* b : debris) EXPECT_GT(b->transform.Position().y, -0.1f) << b->gameObject.Name();
  t.skipped = s.World().Stats().trianglesSkipped;
  return t;
}

TEST(DistantTriangleTest, SkippingClearTrianglesStepsTheWorldExactlyAsSearchingThem) {
  const Tumble searched = ThrowDebris(false);
  const Tumble skipped = ThrowDebris(true);
  EXPECT_EQ(searched.skipped, 0u);
  EXPECT_GT(skipped.skipped, 100u);
  ASSERT_EQ(searched.poses.size(), skipped.poses.size());
  EXPECT_EQ(std::memcmp(searched.poses.data(), skipped.poses.data(), searched.poses.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace engine::testing
