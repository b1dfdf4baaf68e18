// Pairs at rest are not searched again, and the world steps exactly as if they were: debris
// that fell asleep on a mesh road, a trigger standing on it, then a runner that wakes the
// debris and a kinematic body moved through the trigger give the same poses, bit for bit,
// and the same contact reports with the shortcut on and off.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/physics/PhysicsTestSupport.h"

namespace engine::testing {
namespace {

// A cylinder-like hull (a bottle lying on its side) built from a ring of corners.
MeshPtr Prism() {
  auto mesh = std::make_shared<Mesh>();
  for (int i = 0; i < 10; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / 10.f;
    for (float x : {-0.3f, 0.3f}) mesh->positions.push_back({x, 0.14f * std::cos(angle), 0.14f * std::sin(angle)});
  }
  return mesh;
}

struct Recording {
  std::vector<float> poses;
  std::vector<std::string> reports;
  std::uint64_t skipped = 0;
  bool cratesSlept = false;
};

Recording DriveThroughDebris(bool skipResting) {
  PhysicsScene s;
  s.World().SetSkipRestingPairs(skipResting);
  SceneObject& road = s.engine.CreateObject("road");
  road.AddComponent<MeshCollider>().sharedMesh = StripRoad(0.05f);
  auto& roadLog = road.AddComponent<ContactLog>();

  std::vector<Rigidbody*> debris;
  for (int i = 0; i < 6; ++i) {
    const float x = -4.f + 1.6f * static_cast<float>(i);
    debris.push_back(&s.Box("crate" + std::to_string(i), {x, 0.8f + 0.3f * static_cast<float>(i % 2), 1.f}));
    debris.back()->transform.SetEulerAngles({0.f, 15.f * static_cast<float>(i), 0.f});
  }
  SceneObject& bottle = s.engine.CreateObject("bottle");
  bottle.transform.SetPosition({0.5f, 0.5f, -3.f});
  bottle.AddComponent<Rigidbody>().SetMass(4.f);
  auto& hull = bottle.AddComponent<MeshCollider>();
  hull.sharedMesh = Prism();
  hull.convex = true;
  debris.push_back(bottle.GetComponent<Rigidbody>());
  auto& crateLog = debris.front()->gameObject.AddComponent<ContactLog>();

  // A trigger on a kinematic body standing on the road, and a kinematic post beside it.
  SceneObject& gate = s.engine.CreateObject("gate");
  gate.transform.SetPosition({-3.f, 0.4f, -5.f});
  gate.AddComponent<Rigidbody>().SetKinematic(true);
  auto& zone = gate.AddComponent<BoxCollider>();
  zone.size = {2.f, 1.f, 2.f};
  zone.isTrigger = true;
  auto& gateLog = gate.AddComponent<ContactLog>();
  SceneObject& post = s.engine.CreateObject("post");
  post.transform.SetPosition({-3.f, 3.f, -5.f});
  post.AddComponent<Rigidbody>().SetKinematic(true);
  post.AddComponent<BoxCollider>().size = Vec3(0.4f);

  Recording r;
  auto record = [&] {
    for (Rigidbody* body : debris) {
      const Vec3 p = body->transform.Position();
      const Quat q = body->transform.Rotation();
      r.poses.insert(r.poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
  };
  for (int step = 0; step < 600; ++step) {
    if (step == 300) {
      bool allAsleep = true;
      for (int i = 0; i < 6; ++i) allAsleep = allAsleep && debris[i]->IsSleeping();
      r.cratesSlept = allAsleep;
      // A runner slides into the debris from the side.
      Rigidbody& runner = s.Box("runner", {-6.f, 0.5f, 1.f}, 50.f);
      runner.SetVelocity({8.f, 0.f, 0.f});
    }
    if (step >= 320 && step < 420) post.transform.SetPosition({-3.f, 3.f - 0.03f * static_cast<float>(step - 320), -5.f});
    s.Step();
    record();
  }
  for (const ContactLog* log : {&roadLog, &crateLog, &gateLog}) {
    for (const auto& hit : log->collisions) r.reports.push_back(log->gameObject.Name() + " hit " + hit.other);
    for (const auto& other : log->triggers) r.reports.push_back(log->gameObject.Name() + " entered by " + other);
  }
  r.skipped = s.World().Stats().searchesSkipped;
  return r;
}

TEST(RestingPairTest, SkippingPairsAtRestStepsTheWorldExactlyAsSearchingThem) {
  const Recording searched = DriveThroughDebris(false);
  const Recording skipped = DriveThroughDebris(true);
  ASSERT_TRUE(searched.cratesSlept);  // the case the shortcut is for
  EXPECT_EQ(searched.skipped, 0u);
  EXPECT_GT(skipped.skipped, 1000u);
  ASSERT_EQ(searched.poses.size(), skipped.poses.size());
  EXPECT_EQ(std::memcmp(searched.poses.data(), skipped.poses.data(), searched.poses.size() * sizeof(float)), 0);
  EXPECT_EQ(searched.reports, skipped.reports);
  EXPECT_FALSE(searched.reports.empty());
}

}  // namespace
}  // namespace engine::testing
