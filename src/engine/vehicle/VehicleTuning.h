#pragma once
// How a car drives, set per car from content. Forces are in newtons for the whole car;
// suspension stiffness and damping are per kilogram of the car, so one tuning suits cars
// of different mass.

namespace engine {

struct VehicleTuning {
  /// Drive force at full throttle, shared by the driven wheels.
  float maxDriveForce = 6000.f;
  /// Drive force at full reverse throttle.
  float maxReverseForce = 3000.f;
  /// Brake force at full brake input, shared by the braked wheels.
  float maxBrakeForce = 8000.f;
  /// Brake force of the hand brake at full input, shared by the hand-braked wheels.
  float maxHandbrakeForce = 10000.f;
  /// Braking that is always there (rolling resistance), whole car.
  float rollingResistance = 150.f;
  /// Steering angle at full steer input, degrees.
  float maxSteerAngle = 30.f;
  /// Drive stops pushing above this forward speed (m/s).
  float maxForwardSpeed = 60.f;
  float maxReverseSpeed = 10.f;

  float suspensionStiffness = 30.f;
  float suspensionCompressionDamping = 2.3f;
  float suspensionRelaxationDamping = 4.4f;
  float maxSuspensionTravel = 0.3f;
  /// Upper bound of one wheel's suspension force; 0 means four times the car's weight.
  float maxSuspensionForce = 0.f;
  /// Tyre grip: friction coefficient of the tyres on the ground.
  float tyreGrip = 2.f;
  /// How much cornering forces roll the body (0 = none, 1 = physical).
  float rollInfluence = 0.1f;
};

}  // namespace engine
