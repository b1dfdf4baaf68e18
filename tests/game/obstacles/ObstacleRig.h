#pragma once
// A bare physics world with a floor, a mission controller (no levels) whose vibration and
// sound effects are switched on and recorded, and a box "car" tagged "Player" that
// carries the components obstacles look for. Contacts can be real (drive the car into
// something) or handed to a behaviour directly with a chosen impact speed.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameManager.h"
#include "game/vehicles/AiCarController.h"
#include "game/vehicles/CarPhysics.h"
#include "platform/device/Vibration.h"
#include "platform/store/MemoryStore.h"

namespace game::test {

class ObstacleRig {
 public:
  static constexpr double kStep = 0.02;

  ObstacleRig() {
    engine.services.Own<platform::PersistentStore>(std::make_unique<platform::MemoryStore>());
    vibration = &engine.services.Own<platform::Vibration>(std::make_unique<platform::Vibration>(false));
    engine::Engine::BuildScope scope(engine);
    data = &engine.CreateObject("DataManager").AddComponent<DataManager>();
    manager = &engine.CreateObject("GameManager").AddComponent<GameManager>();
    manager->sound.SoundImpact = &engine.CreateObject("SoundImpact").AddComponent<engine::AudioSource>();
    manager->hud.controlBtns = &engine.CreateObject("controlBtns");
    auto& floor = engine.CreateObject("floor").AddComponent<engine::BoxCollider>();
    floor.size = {100.f, 1.f, 300.f};
    floor.center = {0.f, -0.5f, 100.f};
    car = &MakeCar("Car0");
    car->AddComponent<AiCarController>();
    manager->cars.ActiveCar = car;
  }
  /// Turns vibration and sound on, as a player with both settings on has them.
  void Start() {
    Steps(1);
    data->_vibrations = 1;
    data->_sounds = 1;
  }

  /// A 2 × 1 × 4 m box car of 1000 kg, tagged "Player", with CarPhysics.
  engine::SceneObject& MakeCar(const char* name) {
    engine::SceneObject& c = engine.CreateObject(name);
    c.SetTag("Player");
    c.transform.SetPosition({0.f, 0.6f, 0.f});
    auto& body = c.AddComponent<engine::Rigidbody>();
    body.SetMass(1000.f);
    body.SetCanSleep(false);
    c.AddComponent<engine::BoxCollider>().size = {2.f, 1.f, 4.f};
    c.AddComponent<CarPhysics>();
    return c;
  }
  /// A collision of the car into an obstacle at `speed` m/s along +z.
  engine::Collision HitBy(engine::SceneObject& by, float speed) const {
    engine::Collision c;
    c.gameObject = &by;
    c.transform = &by.transform;
    c.rigidbody = by.GetComponent<engine::Rigidbody>();
    c.collider = by.GetComponent<engine::Collider>();
    c.relativeVelocity = {0.f, 0.f, -speed};
    return c;
  }
  engine::Collision CarHit(float speed) const { return HitBy(*car, speed); }
  engine::Collider& CarCollider() const { return *car->GetComponent<engine::Collider>(); }
  CarPhysics& CarCar() const { return *car->GetComponent<CarPhysics>(); }

  std::size_t Vibrations() const { return vibration->Requests().size(); }
  int SoundsPlaying() const { return manager->sound.SoundImpact->OneShotsPlaying(); }
  engine::AudioClipPtr Clip(const char* name) { return engine::ClipLibrary::Of(engine).Get(name); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(kStep);
  }
  void Seconds(double s) { Steps(static_cast<int>(s / kStep + 0.5)); }

  engine::Engine engine;
  platform::Vibration* vibration = nullptr;
  DataManager* data = nullptr;
  GameManager* manager = nullptr;
  engine::SceneObject* car = nullptr;
};

}  // namespace game::test
