/*
 * Drives a rival along its route in two loops. The physics tick reads the velocity, steers at the
 * look-ahead target, moves that target on and measures the gap to the player. The frame update
 * turns the target's position into throttle and brake, advances the waypoint index and lets the
 * rubber-banding have the last word on the throttle. Both loops first look up the driven car and
 * do nothing until one with an AiCarController has been found.
 */
#include "game/vehicles/AiCarPhysics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/vehicles/AiCarController.h"
#include "game/vehicles/GuideSteering.h"
#include "game/vehicles/MissionContext.h"
#include "game/vehicles/RouteProgress.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kTinyDirection = 1e-5f;
constexpr float kTinyProduct = 1e-15f;
// The throttle opens once the target is more than a car's nose away, and from further
// than this even when the target has slipped behind the rival's front.
constexpr float kThrottleMinDistance = 1.f;
constexpr float kThrottleAnyDirection = 5.f;

/// Angle in degrees between two directions in space (0 when either is zero).
float SpaceAngle(const Vec3& a, const Vec3& b) {
  const float product = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (product < kTinyProduct) return 0.f;
  // Rounding can push the cosine of parallel directions slightly past 1, where acos gives NaN,
  // hence the clamp.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / product, -1.f, 1.f)));
}
}  // namespace

void AiCarPhysics::Awake() {
  if (!carController) carController = gameObject.GetComponent<engine::VehicleController>();
  if (!rb) rb = gameObject.GetComponent<engine::Rigidbody>();
  RegisterInvokable("GiveControlback", [this] { GiveControlback(); });
}

void AiCarPhysics::Start() {
  if (!PlayerCar) FollowActiveCar();
}

void AiCarPhysics::FollowActiveCar() {
  // The rubber-banding measures against the car being driven; a car chosen in the garage
  // after the rival was created takes the place of the one driven before.
  MissionContext* mission = Manager ? Manager : MissionContext::Current();
  engine::SceneObject* driven = mission ? mission->DrivenCar() : nullptr;
  // When there is no driven car, or it carries no assist, PlayerCar keeps its last value instead
  // of becoming null.
  if (!driven) return;
  if (auto* assist = driven->GetComponent<AiCarController>()) PlayerCar = assist;
}

void AiCarPhysics::GiveControlback() { HelperIsStarted = false; }

void AiCarPhysics::StopDriving() {
  // Both steps are needed: the cleared flag keeps Update from opening the throttle again, and
  // Throttle itself never closes it.
  isStart = false;
  if (carController) carController->throttleInput = 0.f;
}

void AiCarPhysics::FixedUpdate() {
  FollowActiveCar();
  if (!PlayerCar) return;
  carVelocity = rb ? transform.InverseTransformDirection(rb->Velocity()) : Vec3(0.f);
  // A finished rival no longer steers or gains progress, but its distance to the player is still
  // measured.
  if (!isFinish) TurnLogic();
  CalculateDistance();
}

void AiCarPhysics::TurnLogic() {
  // Steering aims at the target where the previous tick left it, because RouteDefination moves it
  // only afterwards.
  if (TargetTransform) {
    const GuideSteeringLimits limits{helperStartAngle, helperEndAngle, reachedTargetDistance};
    if (SteerTowardsGuide(transform, TargetTransform->transform, limits, carController,
                          {angle, TurnAI, HelperIsStarted, isItGiveBack})) {
      Invoke("GiveControlback", kGuideGiveBackDelay);
    }
  }
  if (isRoutePoint) RouteDefination();
}

void AiCarPhysics::RouteDefination() {
  if (!wayPoints) return;
  // Read again so that the method also works with a fresh speed when it is called on its own.
  carVelocity = rb ? transform.InverseTransformDirection(rb->Velocity()) : Vec3(0.f);
  AdvanceRouteProgress(*wayPoints, transform.Position(), carVelocity.z,
                       {lookAheadForTargetOffset, lookAheadForTargetFactor, lookAheadForSpeedOffset,
                        lookAheadForSpeedFactor},
                       TargetTransform, progressDistance, progressPoint);
  if (Manager) Manager->ReportRivalProgress(progressDistance);
}

void AiCarPhysics::CalculateDistance() {
  if (PlayerCar) DistanceFromPlayer = glm::distance(transform.Position(), PlayerCar->transform.Position());
}

void AiCarPhysics::Update() {
  FollowActiveCar();
  if (!PlayerCar) return;
  if (TargetTransform) targetPosition = TargetTransform->transform.Position();
  if (!isStart) return;
  // The order matters: Throttle usually opens the throttle fully, and CheckPhysicsBehaviour must
  // come later to close it for a rival that is too far ahead.
  Throttle();
  if (wayPoints) ManageHelperPoints();
  if (!isCheckPhysicsBehaviour) CheckPhysicsBehaviour();
}

void AiCarPhysics::Throttle() {
  if (!carController) return;
  const Vec3 toTarget = targetPosition - transform.Position();
  const float s = glm::length(toTarget);
  // A target right on top of the car gives a zero direction, which avoids dividing by zero and
  // counts as an angle of 0, so no braking follows.
  const Vec3 dir = s < kTinyDirection ? Vec3(0.f) : toTarget / s;
  const Vec3 forward = transform.Forward();
  const bool sharpTurn = SpaceAngle(dir, forward) > brakeAngle;
  // Written on every call, so the brake releases by itself. With the default angle of 30, a target
  // 40 degrees off brakes at 20 m/s but not at 12 m/s.
  carController->brakeInput = sharpTurn && carVelocity.z > kBrakeAboveSpeed ? 1.f : 0.f;
  // Only ever opened here: the rubber-banding is what closes it.
  if (s > kThrottleMinDistance && (glm::dot(dir, forward) > 0.f || s > kThrottleAnyDirection)) {
    // A target 3 m behind leaves the throttle as it was; one 6 m behind opens it.
    carController->throttleInput = 1.f;
  }
}

void AiCarPhysics::ManageHelperPoints() {
  if (!currentWayPoint) return;
  // Measured from the look-ahead target, not from the car, so the index moves on before the car
  // itself reaches the waypoint.
  d = glm::distance(currentWayPoint->transform.Position(), targetPosition);
  const auto& points = wayPoints->Waypoints();
  if (d < distanceToUpdatePoint && currentPointIndex + 1 < static_cast<int>(points.size())) {
    ++currentPointIndex;
    currentWayPoint = points[static_cast<std::size_t>(currentPointIndex)];
  }
}

void AiCarPhysics::CheckPhysicsBehaviour() {
  if (!PlayerCar) return;
  const int playerIndex = PlayerCar->currentPointIndex;
  if (playerIndex < currentPointIndex) {
    // Take a rival at waypoint 6 with the player at 4. At 160 m, with the default limit of 150, it
    // gets the heavy drag and no throttle; below 80 m the drag is lifted. In between neither
    // branch runs, so the drag stays as it was, which stops the rival from flickering between held
    // and free.
    if (DistanceFromPlayer > maxDistanceToStopCar) {
      if (rb) rb->SetDrag(kHoldBackDrag);
      if (carController) carController->throttleInput = 0.f;
    } else if (DistanceFromPlayer < kReleaseDistance) {
      if (rb) rb->SetDrag(kFreeDrag);
    }
  } else if (currentPointIndex < playerIndex) {
    // A rival behind by index is pushed on at any distance, even where Throttle did not open the
    // throttle.
    if (carController) carController->throttleInput = 1.f;
    if (rb) rb->SetDrag(kFreeDrag);
  } else if (rb) {
    rb->SetDrag(kFreeDrag);
  }
}

}  // namespace game
