#pragma once
// The rival's driver on bonus missions. A look-ahead target runs along the rival's own
// route a little ahead of the car; the driver steers at it when the heading drifts, brakes
// before sharp turns at speed, keeps the throttle open, tracks how far along the route the
// rival has come for its progress bar, and holds the rival back or pushes it on against
// the player's car (rubber-banding by waypoint index and distance).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/vehicle/WaypointRoute.h"

namespace engine {
class Rigidbody;
class SceneObject;
class VehicleController;
}  // namespace engine

namespace game {

class AiCarController;
class MissionContext;

class AiCarPhysics : public engine::Behaviour {
 public:
  engine::VehicleController* carController = nullptr;
  /// The rival's body, taken at creation.
  engine::Rigidbody* rb = nullptr;
  /// The look-ahead target moved along the route.
  engine::SceneObject* TargetTransform = nullptr;
  /// The body's velocity in the rival's own frame, refreshed every physics tick.
  engine::Vec3 carVelocity{0.f};
  /// The target's position, refreshed every frame.
  engine::Vec3 targetPosition{0.f};
  /// Heading error (degrees) above which a fast rival brakes.
  float brakeAngle = 30.f;
  /// The rival drives: throttle and brake logic run (set when the player starts the
  /// mission, or at once on a respawn).
  bool isStart = false;
  bool HelperIsStarted = false;
  bool isItGiveBack = false;
  float angle = 0.f;
  float TurnAI = 0.f;
  float helperStartAngle = 0.f;
  float helperEndAngle = 0.f;
  float reachedTargetDistance = 40.f;
  /// The player's driving assist, taken at creation from the mission's active car.
  AiCarController* PlayerCar = nullptr;
  float DistanceFromPlayer = 0.f;
  engine::WaypointRoute* wayPoints = nullptr;
  int currentPointIndex = 0;
  float d = 0.f;
  float distanceToUpdatePoint = 25.f;
  engine::SceneObject* currentWayPoint = nullptr;
  /// Stops steering and route progress.
  bool isFinish = false;
  /// Stops the rubber-banding (set by the finish line).
  bool isCheckPhysicsBehaviour = false;
  MissionContext* Manager = nullptr;
  float maxDistanceToStopCar = 150.f;
  bool isRoutePoint = false;
  float lookAheadForTargetOffset = 10.f;
  float lookAheadForTargetFactor = 0.5f;
  float lookAheadForSpeedOffset = 50.f;
  float lookAheadForSpeedFactor = 0.2f;
  float progressDistance = 0.f;
  engine::RoutePoint progressPoint;

  /// Below this forward speed (m/s) the rival never brakes for a turn.
  static constexpr float kBrakeAboveSpeed = 15.f;
  /// Drag that holds a rival far ahead of the player back, and the drag of a free one.
  static constexpr float kHoldBackDrag = 2.f;
  static constexpr float kFreeDrag = 0.01f;
  /// A held-back rival is released once the player is closer than this (m).
  static constexpr float kReleaseDistance = 80.f;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  /// Steering correction towards the look-ahead target, then route progress.
  void TurnLogic();
  /// Moves the look-ahead target and advances the route progress and its bar.
  void RouteDefination();
  /// Straight-line distance to the player's car into DistanceFromPlayer.
  void CalculateDistance();
  /// Advances the current waypoint once the target is close to it.
  void ManageHelperPoints();
  /// Rubber-banding by waypoint index against the player's car.
  void CheckPhysicsBehaviour();
  /// Ends a steering correction (the delayed call "GiveControlback").
  void GiveControlback();
  /// The rival stops racing: it drives no more and its throttle closes. The finish line
  /// and a wreck ask for it, so only the driver writes the rival's throttle.
  void StopDriving();

 private:
  void FollowActiveCar();
  void Throttle();
};

}  // namespace game
