#pragma once
// The game's own rules on top of a car's wheeled-vehicle component: brake lights,
// downforce and the fast air fall, righting a flipped car, freeing a stuck one, and the
// finish flag that switches that recovery off. It sits next to engine::VehicleController
// and runs at the component's hook points, so its order inside a physics tick is fixed:
// inputs clamped → ApplyTyreGrip → wheels → impacts → ResetCar; CalculateTyreGrip ends
// the component's frame update.
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {
class VehicleController;
class Rigidbody;
}  // namespace engine

namespace game {

class VehicleControllerGame : public engine::Behaviour {
 public:
  /// Brake-light material; "_EMISSION" is on while the pedal is up.
  engine::MaterialPtr brakeMat;
  int tiresOnGround = 0;
  float airTime = 0.f;
  float zVel = 0.f;
  float downforce = 0.f;
  float resetTime = 0.f;
  float resetTimeStuck = 0.f;
  bool isFinish = false;

  /// Counts the grounded wheels among the first four and keeps the air time.
  void CalculateTyreGrip();
  /// Downforce while on (or just off) the ground, a fast fall once airborne.
  void ApplyTyreGrip();
  /// Automatic recovery at the end of every physics tick.
  void ResetCar();
  /// Rights a car that has been rolled or pitched too far for too long.
  void ResetWithAngle();
  /// Puts a car back on the road that is held nearly still under throttle.
  void ResetWhenStuck();

  /// The vehicle component this extends (on the same object).
  engine::VehicleController* Controller() const { return controller_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RightCar(const engine::Vec3& position);
  engine::Rigidbody* Body() const;

  engine::VehicleController* controller_ = nullptr;
  int hookGrip_ = 0;
  int hookReset_ = 0;
  int hookGround_ = 0;
};

}  // namespace game
