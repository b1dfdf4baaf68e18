#include "game/vehicles/AiCarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/VehicleController.h"
#include "game/vehicles/RouteProgress.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kGiveBackDelay = 0.25f;
constexpr float kTinyProjection = 1e-15f;
}  // namespace

float HorizontalAngle(const Vec3& a, const Vec3& b) {
  const Vec3 ha(a.x, 0.f, a.z);
  const Vec3 hb(b.x, 0.f, b.z);
  const float la = glm::length(ha);
  const float lb = glm::length(hb);
  if (la < kTinyProjection || lb < kTinyProjection) return 0.f;
  const float cosine = std::clamp(glm::dot(ha, hb) / (la * lb), -1.f, 1.f);
  return glm::degrees(std::acos(cosine));
}

void AiCarController::Awake() {
  if (!CarController) CarController = gameObject.GetComponent<engine::VehicleController>();
  RegisterInvokable("GiveControlback", [this] { GiveControlback(); });
}

void AiCarController::GiveControlback() { HelperIsStarted = false; }

void AiCarController::FixedUpdate() {
  if (!carHelperObj) return;
  ManageHelperPoints();
  if (CarDrivingHelper) Steer();
  if (isRoutePoint) RouteDefination();
}

void AiCarController::ManageHelperPoints() {
  d = glm::distance(transform.Position(), carHelperObj->transform.Position());
  if (d >= distanceToUpdatePoint || !circuit) return;
  const auto& points = circuit->Waypoints();
  // At the last waypoint the guide point stays where it is.
  if (currentPointIndex + 1 < static_cast<int>(points.size())) {
    ++currentPointIndex;
    carHelperObj = points[static_cast<std::size_t>(currentPointIndex)];
  }
}

void AiCarController::Steer() {
  const engine::Transform& guide = carHelperObj->transform;
  angle = HorizontalAngle(transform.Forward(), guide.Forward());
  if (HelperIsStarted) {
    const Vec3 p = transform.InverseTransformPoint(guide.Position());
    const float length = glm::length(p);
    if (CarController && length > 0.f) {
      TurnAI = p.x / length;
      CarController->steerInput = TurnAI;
    }
    if (angle < helperEndAngle && !isItGiveBack) {
      isItGiveBack = true;
      Invoke("GiveControlback", kGiveBackDelay);
    }
    return;
  }
  const float distance = glm::distance(transform.Position(), guide.Position());
  if (angle > helperStartAngle || distance > reachedTargetDistance) {
    HelperIsStarted = true;
    isItGiveBack = false;
  }
}

Vec3 AiCarController::LocalVelocity() const {
  engine::Rigidbody* body = CarController ? CarController->Body() : gameObject.GetComponent<engine::Rigidbody>();
  return body ? transform.InverseTransformDirection(body->Velocity()) : Vec3(0.f);
}

void AiCarController::RouteDefination() {
  if (!circuit) return;
  carVelocity = LocalVelocity();
  AdvanceRouteProgress(*circuit, transform.Position(), carVelocity.z,
                       {lookAheadForTargetOffset, lookAheadForTargetFactor, lookAheadForSpeedOffset,
                        lookAheadForSpeedFactor},
                       TargetTransform, progressDistance, progressPoint);
  if (playerPosSlider) playerPosSlider->SetValue(progressDistance);
}

}  // namespace game
