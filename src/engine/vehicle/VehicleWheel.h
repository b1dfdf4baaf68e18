#pragma once
// One wheel of a wheeled vehicle: how the car's builder sets it up, and what the vehicle
// reads back every physics step.
#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class Transform;

struct VehicleWheel {
  // Set up by the car's builder (read when the vehicle is built; call
  // VehicleController::RebuildWheels() after changing them later).
  /// Top of the suspension, in the car's own frame.
  Vec3 position{0.f};
  float radius = 0.35f;
  /// Suspension travel at rest, metres.
  float suspensionRestLength = 0.3f;
  bool steer = false;
  bool drive = false;
  bool brake = true;
  bool handbrake = false;
  /// Optional wheel model that follows the wheel (spin, steer and suspension).
  Transform* visual = nullptr;

  // Readings, refreshed every physics step.
  bool grounded = false;
  Vec3 contactPoint{0.f};
  Vec3 contactNormal{0.f, 1.f, 0.f};
  /// The object under the wheel while grounded.
  SceneObject* groundObject = nullptr;
  /// 0 = suspension fully extended, 1 = fully compressed.
  float compression = 0.f;
  /// Current steering angle in degrees (positive turns right).
  float steerAngle = 0.f;
  /// Spin in revolutions per minute.
  float rpm = 0.f;
  /// Share of the tyre's grip the wheel used sideways (0..1; 1 = sliding).
  float sideSlip = 0.f;
};

}  // namespace engine
