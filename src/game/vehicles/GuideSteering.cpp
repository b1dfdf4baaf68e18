/*
 * Works out when a car starts correcting towards its guide, steers it meanwhile and returns true
 * once when the heading is back. The state holds references, so writes reach the caller's own
 * fields, and the caller has to clear correcting to end the correction.
 */
#include "game/vehicles/GuideSteering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/vehicle/VehicleController.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kTinyProjection = 1e-15f;
}  // namespace

float HorizontalAngle(const Vec3& a, const Vec3& b) {
  const Vec3 ha(a.x, 0.f, a.z);
  const Vec3 hb(b.x, 0.f, b.z);
  const float la = glm::length(ha);
  const float lb = glm::length(hb);
  if (la < kTinyProjection || lb < kTinyProjection) return 0.f;
  // Rounding can push the ratio just past 1, where acos gives NaN.
  const float cosine = std::clamp(glm::dot(ha, hb) / (la * lb), -1.f, 1.f);
  return glm::degrees(std::acos(cosine));
}

bool SteerTowardsGuide(const engine::Transform& car, const engine::Transform& guide, const GuideSteeringLimits& limits,
                       engine::VehicleController* controller, GuideSteeringState state) {
  state.angle = HorizontalAngle(car.Forward(), guide.Forward());
  if (!state.correcting) {
    if (state.angle > limits.startAngle || glm::distance(car.Position(), guide.Position()) > limits.reachedDistance) {
      state.correcting = true;
      state.givingBack = false;
    }
    return false;
  }
  const Vec3 p = car.InverseTransformPoint(guide.Position());
  const float length = glm::length(p);
  if (controller && length > 0.f) {
    // A guide at local (3, 0, 4) gives 3 / 5 = 0.6, so the result stays within -1 to 1.
    state.turn = p.x / length;
    controller->steerInput = state.turn;
  }
  if (!(state.angle < limits.endAngle) || state.givingBack) return false;
  state.givingBack = true;
  return true;
}

}  // namespace game
