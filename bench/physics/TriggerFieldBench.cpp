// One physics step of a level's obstacle field through our layer, the part of a level the
// plain physics benchmark leaves out: on a road mesh of 2 m strips, walls of bricks each on
// a kinematic body with its own trigger (as the level builder makes them), a listening
// trigger per wall that frees its bricks when the car enters, rag-doll-like figures whose
// trigger holds six kinematic limbs, and loose debris lying on the road. A box tagged
// "Player" runs through at 25 m/s, so freed bricks fly and land on the road as in play.
// Counters: pairs the world holds and bodies awake after the run, and contact searches the
// world skipped for pairs at rest.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vec3;

constexpr int kSteps = 1200;  // 24 s: the runner crosses the whole field
constexpr float kRoadLength = 640.f;
constexpr float kRoadHalfWidth = 5.f;
constexpr float kRunnerSpeed = 25.f;

// Frees the bricks of its wall when a "Player" enters, as the game's wall obstacle does.
class WallRelease : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    const engine::Rigidbody* body = other.AttachedRigidbody();
    if (freed_ || !body || !body->gameObject.CompareTag("Player")) return;
    freed_ = true;
    for (engine::Transform* child : transform.Children()) {
      child->Owner().GetComponent<engine::BoxCollider>()->isTrigger = false;
      auto* brick = child->Owner().GetComponent<engine::Rigidbody>();
      brick->SetKinematic(false);
      brick->AddForce({0.f, 2.f, 8.f}, engine::ForceMode::VelocityChange);
    }
  }

 private:
  bool freed_ = false;
};

engine::BoxCollider& Box(engine::SceneObject& o, const Vec3& size, bool trigger) {
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

engine::Rigidbody& Body(engine::SceneObject& o, float mass, bool kinematic) {
  auto& body = o.AddComponent<engine::Rigidbody>();
  body.SetMass(mass);
  body.SetKinematic(kinematic);
  return body;
}

void Road(engine::Engine& e) {
  auto mesh = std::make_shared<engine::Mesh>();
  for (float z = -20.f; z <= kRoadLength; z += 2.f) {
    mesh->positions.push_back({-kRoadHalfWidth, 0.f, z});
    mesh->positions.push_back({kRoadHalfWidth, 0.f, z});
  }
  for (unsigned a = 0; a + 3 < mesh->positions.size(); a += 2) mesh->indices.insert(mesh->indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  e.CreateObject("road").AddComponent<engine::MeshCollider>().sharedMesh = mesh;
}

void Wall(engine::Engine& e, float z) {
  auto& wall = e.CreateObject("wall");
  wall.transform.SetPosition({0.f, 0.f, z});
  Box(wall, {9.f, 2.5f, 5.f}, true).center = {0.f, 1.25f, -1.5f};
  wall.AddComponent<WallRelease>();
  for (int row = 0; row < 3; ++row) {
    for (int c = 0; c < 8; ++c) {
      auto& brick = e.CreateObject("brick", &wall.transform);
      brick.transform.SetLocalPosition({-3.5f + c, 0.25f + 0.5f * row, 0.f});
      Body(brick, 3.f, true);
      Box(brick, {0.97f, 0.485f, 0.485f}, true);
    }
  }
}

void Figure(engine::Engine& e, float x, float z) {
  auto& figure = e.CreateObject("figure");
  figure.transform.SetPosition({x, 0.f, z});
  Box(figure, {1.6f, 2.f, 3.f}, true).center = {0.f, 1.f, -0.9f};
  const Vec3 limbs[6] = {{0.f, 1.2f, 0.f}, {0.f, 1.87f, 0.f}, {-0.33f, 1.2f, 0.f}, {0.33f, 1.2f, 0.f}, {-0.13f, 0.42f, 0.f}, {0.13f, 0.42f, 0.f}};
  for (const Vec3& at : limbs) {
    auto& limb = e.CreateObject("limb", &figure.transform);
    limb.transform.SetLocalPosition(at);
    Body(limb, 5.f, true);
    Box(limb, {0.2f, 0.6f, 0.2f}, false);
  }
}

void Debris(engine::Engine& e, float z) {
  for (int k = 0; k < 12; ++k) {
    auto& piece = e.CreateObject("debris");
    piece.transform.SetPosition({-3.f + 0.5f * k, 0.3f + 0.2f * (k % 3), z + 0.3f * (k % 4)});
    Body(piece, 1.f, false);
    Box(piece, {0.5f, 0.5f, 0.04f}, false);
  }
}

engine::Rigidbody& Runner(engine::Engine& e) {
  auto& car = e.CreateObject("car");
  car.SetTag("Player");
  car.transform.SetPosition({0.f, 0.8f, 0.f});
  auto& body = Body(car, 1000.f, false);
  body.SetUseGravity(false);
  Box(car, {1.8f, 1.f, 4.f}, false);
  return body;
}

void TriggerFieldStep(benchmark::State& state) {
  engine::Engine e;
  Road(e);
  for (int i = 0; i < 20; ++i) Wall(e, 40.f + 30.f * i);
  for (int i = 0; i < 14; ++i) Figure(e, i % 2 ? 2.5f : -2.5f, 45.f + 40.f * i);
  for (int i = 0; i < 15; ++i) Debris(e, 55.f + 35.f * i);
  engine::Rigidbody& runner = Runner(e);
  engine::PhysicsWorld& world = engine::PhysicsWorld::Of(e);
  world.SetSkipRestingPairs(state.range(0) != 0);
  for (auto _ : state) {
    runner.SetVelocity({0.f, 0.f, kRunnerSpeed});
    world.Step(0.02f);
  }
  const engine::PhysicsStats stats = world.Stats();
  state.counters["pairs"] = stats.pairs;
  state.counters["awake"] = stats.bodiesAwake;
  state.counters["bodies"] = stats.bodies;
  state.counters["skipped"] = static_cast<double>(stats.searchesSkipped);
}

// 1: pairs at rest are not searched again (the world's default); 0: every pair every step.
BENCHMARK(TriggerFieldStep)->ArgName("skipResting")->Arg(1)->Arg(0)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
