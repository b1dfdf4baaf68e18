#pragma once
// Small builders for physics tests: an engine stepped at the fixed physics rate, and
// one-line makers for ground, boxes and balls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Mesh.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::testing {

/// Records the contact callbacks its object receives.
class ContactLog : public Behaviour {
 public:
  struct Hit {
    std::string other;
    std::string tag;
    int layer = 0;
    float relativeSpeed = 0.f;
    Vec3 normal{0.f};
    std::size_t points = 0;
  };
  std::vector<Hit> collisions;
  std::vector<std::string> triggers;
  std::function<void(const Collision&)> onCollision;

  void OnCollisionEnter(const Collision& c) override {
    collisions.push_back({c.gameObject ? c.gameObject->Name() : "", c.Tag(), c.Layer(), c.RelativeSpeed(),
                          c.contacts.empty() ? Vec3(0.f) : c.contacts.front().normal, c.contacts.size()});
    if (onCollision) onCollision(c);
  }
  void OnTriggerEnter(Collider& other) override { triggers.push_back(other.gameObject.Name()); }
};

/// A road of 2 m strips, 10 m wide, from z = -10 to 30, with a ridge of `ridge` m at z = 10 so
/// its long thin triangles are not all in one plane.
inline MeshPtr StripRoad(float ridge) {
  auto mesh = std::make_shared<Mesh>();
  for (int k = 0; k <= 20; ++k) {
    const float z = -10.f + 2.f * static_cast<float>(k);
    const float y = k == 10 ? ridge : 0.f;
    mesh->positions.push_back({-5.f, y, z});
    mesh->positions.push_back({5.f, y, z});
  }
  for (unsigned a = 0; a + 3 < mesh->positions.size(); a += 2) {
    mesh->indices.insert(mesh->indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
  return mesh;
}

class PhysicsScene {
 public:
  Engine engine;

  PhysicsWorld& World() { return PhysicsWorld::Of(engine); }

  /// Runs `steps` physics steps (one frame each).
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.Tick(engine.time.fixedDeltaTime);
  }
  void Seconds(float s) { Step(static_cast<int>(s / engine.time.fixedDeltaTime + 0.5f)); }

  /// A static box 200 m square whose top is at y = 0.
  SceneObject& Ground(const std::string& name = "ground") {
    SceneObject& g = engine.CreateObject(name);
    g.transform.SetPosition({0.f, -0.5f, 0.f});
    g.AddComponent<BoxCollider>().size = {200.f, 1.f, 200.f};
    return g;
  }
  /// A unit box with a body of `mass` at `position`.
  Rigidbody& Box(const std::string& name, const Vec3& position, float mass = 1.f, bool gravity = true) {
    SceneObject& o = engine.CreateObject(name);
    o.transform.SetPosition(position);
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetMass(mass);
    rb.SetUseGravity(gravity);
    o.AddComponent<BoxCollider>();
    return rb;
  }
  /// A free-floating body without collider, for force arithmetic.
  Rigidbody& Floating(const std::string& name, float mass) {
    SceneObject& o = engine.CreateObject(name);
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetMass(mass);
    rb.SetUseGravity(false);
    rb.SetAngularDrag(0.f);
    return rb;
  }
};

}  // namespace engine::testing
