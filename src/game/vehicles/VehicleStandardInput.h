#pragma once
// The race pedal. Holding it drives the active car (throttle on, brake lights off, a
// forward kick along +z on every press); releasing it brakes, and once the released car
// has rolled a quarter of a metre a stopping drag comes on. The first press of a mission
// starts play. One per gameplay scene, retargeted to whichever car is active.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class VehicleController;
class Rigidbody;
}  // namespace engine

namespace game {

class MissionContext;

enum class ThrottleAndBrakeInput { SingleAxis, SeparateAxes };

class VehicleStandardInput : public engine::Behaviour {
 public:
  engine::VehicleController* target = nullptr;
  MissionContext* manager = nullptr;
  float MaxForceValue = 10.f;
  /// Metres rolled since the pedal was released (summed speed × step), despite the name.
  float timeToStop = 0.f;
  bool isStop = false;
  engine::Vec2 MovementInput{0.f};
  bool continuousForwardAndReverse = true;
  ThrottleAndBrakeInput throttleAndBrakeInput = ThrottleAndBrakeInput::SingleAxis;
  /// Key that asks for the vehicle's own reset (13 = Return).
  int resetVehicleKey = 13;
  bool m_doReset = false;

  /// Pedal pressed: drive, and start the mission on its first press.
  void OnRaceDown();
  /// Pedal released (also used by the finish line and side barriers to cut the throttle).
  void OnRaceUp();
  /// The finish line takes the car over: the pedal is let go (brake lights on) while the
  /// throttle stays open to carry the car across, with no stopping drag.
  void DriveAcrossFinish();
  /// The throttle closes without braking and no stopping drag follows.
  void CutThrottle();
  /// The car is held on the finish steps: throttle closed, handbrake on, no stopping drag.
  void HoldAtFinish();
  /// The pedal's kick: MaxForceValue m/s more along world +z, whatever the heading.
  void ApplyForce();
  /// The stopping drag after the released car has rolled 0.25 m.
  void StopCar();
  /// Asks for the vehicle's own reset at the next physics tick (the reset key does this).
  void RequestVehicleReset() { m_doReset = true; }

  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Rigidbody* Body() const;
  void SetBrakeLights(bool on);
  float BrakeFromMovementInput() const;
};

}  // namespace game
