#pragma once
// A plain four-wheeled test car on the physics test scene.
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/vehicle/VehicleController.h"

namespace engine::testing {

/// A 1000 kg car with its origin at `position`: a box body and four wheels whose
/// suspension tops sit inside the box, front ones steering, rear ones driven and
/// hand-braked.
inline VehicleController& MakeCar(PhysicsScene& s, const Vec3& position, const std::string& name = "car") {
  SceneObject& root = s.engine.CreateObject(name);
  root.transform.SetPosition(position);
  root.SetTag("Player");
  auto& body = root.AddComponent<Rigidbody>();
  body.SetMass(1000.f);
  auto& shell = root.AddComponent<BoxCollider>();
  shell.size = {1.8f, 0.6f, 4.f};
  shell.center = {0.f, 0.35f, 0.f};
  body.SetCenterOfMass({0.f, 0.2f, 0.f});
  auto& car = root.AddComponent<VehicleController>();
  for (float x : {-0.8f, 0.8f}) {
    for (float z : {1.3f, -1.3f}) {
      VehicleWheel w;
      w.position = {x, 0.3f, z};
      w.steer = z > 0.f;
      w.drive = z < 0.f;
      w.handbrake = z < 0.f;
      car.wheels.push_back(w);
    }
  }
  return car;
}

}  // namespace engine::testing
