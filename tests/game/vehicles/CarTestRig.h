#pragma once
// One real car (the first car of the shipped content) in a bare physics world, with or
// without a floor, for the car-rule tests.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/scenes/CarContent.h"
#include "game/scenes/CarFactory.h"
#include "game/scenes/ContentLocator.h"
#include "game/vehicles/VehicleControllerGame.h"

namespace game::test {

class CarTestRig {
 public:
  static constexpr double kStep = 0.02;

  explicit CarTestRig(bool withFloor = true, const engine::Vec3& at = {0.f, 0.6f, 0.f}) {
    const CarCatalogue cars = CarContent::Load(ContentLocator::Find());
    engine::Engine::BuildScope scope(engine);
    if (withFloor) {
      auto& floor = engine.CreateObject("floor").AddComponent<engine::BoxCollider>();
      floor.size = {200.f, 1.f, 400.f};
      floor.center = {0.f, -0.5f, 100.f};
    }
    car = &CarFactory::BuildPlayerCar(engine, cars.cars.front(), "Car0");
    car->transform.SetPosition(at);
    car->SetActive(true);
    controller = car->GetComponent<engine::VehicleController>();
    rules = car->GetComponent<VehicleControllerGame>();
    body = car->GetComponent<engine::Rigidbody>();
  }
  /// Runs whole physics steps.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(kStep);
  }
  void Seconds(double s) { Steps(static_cast<int>(s / kStep + 0.5)); }

  engine::Engine engine;
  engine::SceneObject* car = nullptr;
  engine::VehicleController* controller = nullptr;
  VehicleControllerGame* rules = nullptr;
  engine::Rigidbody* body = nullptr;
};

}  // namespace game::test
