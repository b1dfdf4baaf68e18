#pragma once
// On every car: relays the car's trigger contacts to the finish line and the obstacles
// (ICarActions), gives the car its finish push and levels a car that crosses the finish
// nose-up.
#include "engine/core/Behaviour.h"

namespace engine {
class Rigidbody;
}

namespace game {

class CarPhysics : public engine::Behaviour {
 public:
  bool isFinish = false;
  bool isRivalCar = false;
  /// The finish push is on.
  bool ApplyForce = false;
  engine::Rigidbody* m_rigidbody = nullptr;
  /// Finish push acceleration, m/s².
  float value = 10.f;
  /// The push acts only below this speed (m/s).
  float maxVelocity = 50.f;
  bool isStartRotation = false;

  /// Once per car, levels a car pitched between 10° and 60° after the finish.
  void CheckXAngle();
  /// A 1 s turn to (0, yaw, roll): the nose comes down, heading and roll stay.
  void ResetRotation();

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
