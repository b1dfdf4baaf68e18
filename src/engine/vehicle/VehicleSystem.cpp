#include "engine/vehicle/VehicleSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/vehicle/VehicleController.h"

namespace engine {

VehicleSystem& VehicleSystem::Of(Engine& engine) {
  if (auto* system = engine.services.Get<VehicleSystem>()) return *system;
  return engine.services.Own(std::make_unique<VehicleSystem>(engine));
}

VehicleSystem::VehicleSystem(Engine& engine) : engine_(engine) {
  hookId_ = engine_.AddHook(Phase::BeforePhysicsStep, [this] { BeforeStep(); });
  // The world may outlive us or go first when the services are cleared: the listener
  // checks a token instead of us unhooking from a world that may be gone.
  std::weak_ptr<bool> alive = alive_;
  PhysicsWorld& world = PhysicsWorld::Of(engine_);
  world.AddAfterContactsListener([this, alive] {
    if (!alive.expired()) AfterContacts();
  });
  world.AddBeforeBulletStepListener([this, alive] {
    if (!alive.expired()) BeforeBulletStep();
  });
}

VehicleSystem::~VehicleSystem() { engine_.RemoveHook(hookId_); }

void VehicleSystem::Add(VehicleController& vehicle) {
  if (std::find(vehicles_.begin(), vehicles_.end(), &vehicle) == vehicles_.end()) vehicles_.push_back(&vehicle);
}

void VehicleSystem::Remove(VehicleController& vehicle) {
  // Emptied, not erased: a hook of one vehicle may disable another during the loop.
  std::replace(vehicles_.begin(), vehicles_.end(), &vehicle, static_cast<VehicleController*>(nullptr));
}

void VehicleSystem::BeforeStep() {
  for (std::size_t i = 0; i < vehicles_.size(); ++i) {
    if (vehicles_[i]) vehicles_[i]->PhysicsTickBeforeStep();
  }
  std::erase(vehicles_, nullptr);
}

void VehicleSystem::BeforeBulletStep() {
  for (std::size_t i = 0; i < vehicles_.size(); ++i) {
    if (vehicles_[i]) vehicles_[i]->CheckBodyBeforeStep();
  }
}

void VehicleSystem::AfterContacts() {
  for (std::size_t i = 0; i < vehicles_.size(); ++i) {
    if (vehicles_[i]) vehicles_[i]->PhysicsTickAfterContacts();
  }
  std::erase(vehicles_, nullptr);
}

}  // namespace engine
