#pragma once
// Runs the physics ticks of every VehicleController, in the engine's slot for vehicle
// systems (after the behaviours' physics ticks, before the world step) and again after
// the world's contact callbacks. One per engine, made on first use.
#include <memory>
#include <vector>

namespace engine {

class Engine;
class VehicleController;

class VehicleSystem {
 public:
  /// The engine's vehicle system, made on first use.
  static VehicleSystem& Of(Engine& engine);

  explicit VehicleSystem(Engine& engine);
  ~VehicleSystem();
  VehicleSystem(const VehicleSystem&) = delete;
  VehicleSystem& operator=(const VehicleSystem&) = delete;

  /// Vehicles join from OnEnable and leave from OnDisable.
  void Add(VehicleController& vehicle);
  void Remove(VehicleController& vehicle);

 private:
  void BeforeStep();
  void BeforeBulletStep();
  void AfterContacts();

  Engine& engine_;
  std::vector<VehicleController*> vehicles_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int hookId_ = 0;
};

}  // namespace engine
