/*
 * Runs the assist in each physics tick: it picks the guide waypoint, steers towards it, then
 * updates the route progress. Steering comes second so that it uses the waypoint just picked. A
 * steering correction is ended later by a delayed call that clears HelperIsStarted.
 */
#include "game/vehicles/AiCarController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/VehicleController.h"
#include "game/vehicles/GuideSteering.h"
#include "game/vehicles/RouteProgress.h"

namespace game {

using engine::Vec3;

void AiCarController::Awake() {
  if (!CarController) CarController = gameObject.GetComponent<engine::VehicleController>();
  // Steer asks for this call by the same string, so the two names must stay equal.
  RegisterInvokable("GiveControlback", [this] { GiveControlback(); });
}

void AiCarController::GiveControlback() { HelperIsStarted = false; }

void AiCarController::FixedUpdate() {
  // Without a guide point the route progress stands still too, not just the steering.
  if (!carHelperObj) return;
  ManageHelperPoints();
  if (CarDrivingHelper) Steer();
  if (isRoutePoint) RouteDefination();
}

void AiCarController::ManageHelperPoints() {
  d = glm::distance(transform.Position(), carHelperObj->transform.Position());
  // The index moves by at most one waypoint per tick. With the default of 25, a car 24.9 away
  // moves on and one exactly 25 away does not.
  if (d >= distanceToUpdatePoint || !circuit) return;
  const auto& points = circuit->Waypoints();
  // At the last waypoint the guide point stays where it is.
  if (currentPointIndex + 1 < static_cast<int>(points.size())) {
    ++currentPointIndex;
    carHelperObj = points[static_cast<std::size_t>(currentPointIndex)];
  }
}

void AiCarController::Steer() {
  const GuideSteeringLimits limits{helperStartAngle, helperEndAngle, reachedTargetDistance};
  if (SteerTowardsGuide(transform, carHelperObj->transform, limits, CarController,
                        {angle, TurnAI, HelperIsStarted, isItGiveBack})) {
    Invoke("GiveControlback", kGuideGiveBackDelay);
  }
}

Vec3 AiCarController::LocalVelocity() const {
  // The controller's body is preferred; with no body at all the velocity counts as zero. Turned
  // into the car's own frame, its z is the forward speed that the route progress needs.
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
