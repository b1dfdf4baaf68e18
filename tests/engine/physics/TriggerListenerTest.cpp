// A trigger meets only what some behaviour would hear of: pairs nobody listens to are left
// out of the pair search, and every entry a listener can hear still arrives, also when
// the listener comes after the pair was first left out.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestSupport.h"

namespace engine::testing {
namespace {

// A flat road of two triangles, 20 m square, its top at y = 0.
MeshPtr FlatRoad() {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-10.f, 0.f, -10.f}, {10.f, 0.f, -10.f}, {10.f, 0.f, 10.f}, {-10.f, 0.f, 10.f}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

// A crate-like trigger carried by a kinematic body, resting on a mesh road; a kinematic
// limb stands in it.
struct TriggerOnRoad {
  PhysicsScene s;
  SceneObject& road = s.engine.CreateObject("road");
  SceneObject& crate = s.engine.CreateObject("crate");
  SceneObject& limb = s.engine.CreateObject("limb");

  TriggerOnRoad() {
    auto& mesh = road.AddComponent<MeshCollider>();
    mesh.sharedMesh = FlatRoad();
    crate.transform.SetPosition({0.f, 0.45f, 0.f});
    crate.AddComponent<Rigidbody>().SetKinematic(true);
    auto& box = crate.AddComponent<BoxCollider>();
    box.isTrigger = true;
    limb.transform.SetPosition({0.f, 0.8f, 0.f});
    limb.AddComponent<Rigidbody>().SetKinematic(true);
    limb.AddComponent<BoxCollider>().size = Vec3(0.3f);
  }
};

TEST(TriggerListenerTest, PairsWithoutAListenerAreLeftOutAndAListenerOnEitherSideHearsIt) {
  struct Case {
    const char* listenerOn;  // "", "crate", "road" or "limb"
    int pairs;
    std::size_t entries;
  };
  for (const Case& c : {Case{"", 0, 0}, Case{"crate", 2, 2}, Case{"road", 1, 1}, Case{"limb", 1, 1}}) {
    SCOPED_TRACE(c.listenerOn);
    TriggerOnRoad t;
    ContactLog* log = nullptr;
    for (SceneObject* o : {&t.road, &t.crate, &t.limb}) {
      if (o->Name() == c.listenerOn) log = &o->AddComponent<ContactLog>();
    }
    t.s.Step(3);
    EXPECT_EQ(t.s.World().Stats().pairs, c.pairs);
    if (log) {
      EXPECT_EQ(log->triggers.size(), c.entries);
    }
  }
}

TEST(TriggerListenerTest, AListenerAddedLaterHearsOfWhatIsAlreadyInside) {
  TriggerOnRoad t;
  t.s.Step(3);
  ASSERT_EQ(t.s.World().Stats().pairs, 0);
  auto& log = t.limb.AddComponent<ContactLog>();
  t.s.Step(2);
  ASSERT_EQ(log.triggers.size(), 1u);
  EXPECT_EQ(log.triggers[0], "crate");
  // The limb's own listener does not make the road heard: it is still one pair.
  EXPECT_EQ(t.s.World().Stats().pairs, 1);
}

TEST(TriggerListenerTest, StatsCountBodiesAwakeAndTouchingPairs) {
  PhysicsScene s;
  s.Ground();
  Rigidbody& box = s.Box("box", {0.f, 0.5f, 0.f});
  s.Box("pinned", {5.f, 3.f, 0.f}).SetKinematic(true);
  s.Step();
  PhysicsStats stats = s.World().Stats();
  EXPECT_EQ(stats.bodies, 2);
  EXPECT_EQ(stats.bodiesAwake, 1);
  EXPECT_EQ(stats.touching, 1);
  EXPECT_GT(stats.stepMilliseconds, 0.0);
  s.Seconds(5.f);  // the resting box falls asleep
  EXPECT_EQ(s.World().Stats().bodiesAwake, 0);
  box.AddForce({0.f, 3.f, 0.f}, ForceMode::VelocityChange);
  s.Step();
  EXPECT_EQ(s.World().Stats().bodiesAwake, 1);
}

}  // namespace
}  // namespace engine::testing
