// Cost of a car's damage content in the physics step: a car rolling with its crumple zones
// and its five jointed parts, and the step right after a dent, when the dented zones
// rebuild their collision shapes. Times are per 0.02 s step, scene building not timed.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleDeformation.h"
#include "game/scenes/CarContent.h"
#include "game/scenes/CarFactory.h"
#include "game/scenes/ContentLocator.h"

namespace {

constexpr double kStep = 0.02;

struct RollingCar {
  RollingCar() {
    engine::log::SetQuiet(true);
    const game::CarCatalogue cars = game::CarContent::Load(game::ContentLocator::Find());
    {
      engine::Engine::BuildScope scope(engine);
      auto& floor = engine.CreateObject("floor").AddComponent<engine::BoxCollider>();
      floor.size = {200.f, 1.f, 4000.f};
      floor.center = {0.f, -0.5f, 1900.f};
      car = &game::CarFactory::BuildPlayerCar(engine, cars.cars.front(), "Car0");
      car->transform.SetPosition({0.f, 0.6f, 0.f});
      car->SetActive(true);
    }
    for (int i = 0; i < 10; ++i) engine.Tick(kStep);
    car->GetComponent<engine::Rigidbody>()->SetVelocity({0.f, 0.f, 15.f});
  }
  engine::Engine engine;
  engine::SceneObject* car = nullptr;
};

void CarStep(benchmark::State& state) {
  RollingCar rig;
  for (auto _ : state) rig.engine.Tick(kStep);
}
BENCHMARK(CarStep);

void CarStepAfterADent(benchmark::State& state) {
  RollingCar rig;
  auto* dents = rig.car->GetComponent<engine::VehicleDeformation>();
  float D = 0.f;
  float push = -1.f;
  for (auto _ : state) {
    // A light knock on the nose each step, in and out again, so the car never caves in.
    const engine::Vec3 nose = rig.car->transform.TransformPoint({0.f, 0.5f, 2.f});
    D += dents->Deform(nose, push * rig.car->transform.Forward(), 2.f);
    push = -push;
    rig.engine.Tick(kStep);
  }
  benchmark::DoNotOptimize(D);
}
BENCHMARK(CarStepAfterADent);

}  // namespace

BENCHMARK_MAIN();
