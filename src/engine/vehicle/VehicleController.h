#pragma once
// The wheeled-vehicle component: a car's rigid body (on the same object) carried by
// raycast wheels with suspension, tyre grip, drive and brakes. The game sets the inputs
// and reads `speed` and the wheel records; its own car rules hang on the hooks.
//
// One physics tick of a vehicle, in order (run by the vehicle system after the
// behaviours' physics ticks):
//   clamp inputs → BeforeWheels hooks → wheel simulation (inside the world step)
//   → impact handling: deformation, then impact listeners, then AfterImpacts hooks
//   → EndOfPhysicsTick hooks
// and in its frame update: wheel visuals follow → EndOfFrameUpdate hooks.
//
//   auto& car = root.AddComponent<VehicleController>();
//   car.wheels = {frontLeft, frontRight, rearLeft, rearRight};
//   car.AddHook(VehicleHook::BeforeWheels, [&] { /* downforce */ });
//   car.AddImpactListener([&](const VehicleImpact& i) { damage.Take(i.deformation); });
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collision.h"
#include "engine/vehicle/VehicleImpact.h"
#include "engine/vehicle/VehicleTuning.h"
#include "engine/vehicle/VehicleWheel.h"

class btRaycastVehicle;

namespace engine {

class Rigidbody;
class VehicleRaycaster;
class VehicleSystem;

enum class VehicleHook {
  BeforeWheels,      ///< after the inputs are clamped, before the wheels are simulated
  AfterImpacts,      ///< after this step's impacts were handled
  EndOfPhysicsTick,  ///< last thing in the vehicle's physics tick
  EndOfFrameUpdate,  ///< last thing in the vehicle's frame update
};

class VehicleController : public Behaviour {
 public:
  VehicleController();
  ~VehicleController() override;

  /// Drive demand, -1 (full reverse) .. 1 (full forward); clamped every physics step.
  float throttleInput = 0.f;
  /// Service brake, 0..1; clamped every physics step.
  float brakeInput = 0.f;
  /// Hand brake, 0..1; clamped every physics step.
  float handbrakeInput = 0.f;
  /// Steering, -1 (full left) .. 1 (full right); clamped every physics step.
  float steerInput = 0.f;

  /// Reading: forward speed in m/s, negative when rolling backwards.
  float speed = 0.f;

  /// The wheels, set up by the car's builder; at least four for a car.
  std::vector<VehicleWheel> wheels;
  VehicleTuning tuning;

  /// The car's body (the Rigidbody on this object; null if there is none).
  Rigidbody* Body() const;
  /// Number of wheels touching the ground after the last step.
  int GroundedWheelCount() const;

  /// The vehicle's own reset: upright with the same heading, lifted 1 m, stopped.
  void ResetVehicle();
  /// Rebuilds the wheels from `wheels` at the next step (after changing their set-up).
  void RebuildWheels() { wheelsChanged_ = true; }

  /// Adds a callback at one of the hook points; returns an id for RemoveHook.
  int AddHook(VehicleHook point, std::function<void()> fn);
  /// Removes a hook; safe from inside a hook.
  void RemoveHook(int id);
  /// Adds a callback run once per impact, after the deformation produced D.
  int AddImpactListener(std::function<void(const VehicleImpact&)> fn);
  /// Removes an impact listener; safe from inside a listener.
  void RemoveImpactListener(int id);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  // Vehicle system side.
  /// Clamp, BeforeWheels hooks and wheel inputs; run before the world step.
  void PhysicsTickBeforeStep();
  /// Takes the wheels out of the step if the body went kinematic or left the world since
  /// the vehicle's tick (a hook or another behaviour may do that).
  void CheckBodyBeforeStep();
  /// Wheel readings, impacts and the closing hooks; run after the contact callbacks.
  void PhysicsTickAfterContacts();

 private:
  struct HookEntry {
    int id;
    VehicleHook point;
    std::function<void()> fn;
  };
  struct ImpactListener {
    int id;
    std::function<void(const VehicleImpact&)> fn;
  };

  void RunHooks(VehicleHook point);
  bool EnsureBuilt();
  void BuildVehicle(Rigidbody& body);
  void DestroyVehicle();
  void SetActionInWorld(bool in);
  float ForwardSpeed() const;
  void ClampInputs();
  void ApplyInputsToWheels();
  void ReadWheels();
  void UpdateVisuals();
  void HandleImpacts();

  VehicleSystem* system_ = nullptr;
  std::unique_ptr<VehicleRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  const void* builtFor_ = nullptr;  // the Bullet body the vehicle was built on
  std::vector<HookEntry> hooks_;
  std::vector<ImpactListener> impactListeners_;
  std::vector<Collision> pendingImpacts_;
  int nextId_ = 1;
  bool wheelsChanged_ = true;
  bool actionInWorld_ = false;
};

}  // namespace engine
