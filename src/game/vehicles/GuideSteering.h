#pragma once
// Steering towards a guide point, shared by the player's driving assist and the rival's
// driver. A correction starts when the car's heading strays from the guide's by more than
// the start angle or the guide is far off; while it runs the car steers by the guide's
// sideways offset, and a moment after the heading is back within the end angle the
// correction is handed back.
#include "engine/core/Math.h"

namespace engine {
class Transform;
class VehicleController;
}  // namespace engine

namespace game {

/// When a correction starts (heading off by more than `startAngle` degrees, or the guide
/// more than `reachedDistance` m away) and when it may end (within `endAngle`).
struct GuideSteeringLimits {
  float startAngle = 0.f;
  float endAngle = 0.f;
  float reachedDistance = 0.f;
};

/// What a car keeps between steps: the heading gap (degrees), the steering written, a
/// correction running, and its hand-back already asked for. They are the car's own fields.
struct GuideSteeringState {
  float& angle;
  float& turn;
  bool& correcting;
  bool& givingBack;
};

/// Seconds from the heading coming back within the end angle to the correction's end.
inline constexpr float kGuideGiveBackDelay = 0.25f;

/// One physics step of `car` towards `guide`, writing `controller`'s steering while a
/// correction runs. True when the correction is to be handed back: the caller ends it
/// kGuideGiveBackDelay seconds later.
bool SteerTowardsGuide(const engine::Transform& car, const engine::Transform& guide, const GuideSteeringLimits& limits,
                       engine::VehicleController* controller, GuideSteeringState state);

/// Angle in degrees between two directions seen from above (0 if either is vertical).
float HorizontalAngle(const engine::Vec3& a, const engine::Vec3& b);

}  // namespace game
