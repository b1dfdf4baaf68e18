#pragma once
// The driving assist on the player's car: it steers towards a guide point taken from the
// level's route (there is no steering control), and tracks how far along the route the
// car has come for the progress bar.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/vehicle/WaypointRoute.h"

namespace engine {
class SceneObject;
class Slider;
class VehicleController;
}  // namespace engine

namespace game {

class AiCarController : public engine::Behaviour {
 public:
  engine::VehicleController* CarController = nullptr;
  engine::WaypointRoute* circuit = nullptr;
  /// The current guide point, one of the route's waypoints.
  engine::SceneObject* carHelperObj = nullptr;
  int currentPointIndex = 0;
  float d = 0.f;
  float distanceToUpdatePoint = 25.f;
  bool CarDrivingHelper = false;
  bool HelperIsStarted = false;
  bool isItGiveBack = false;
  float angle = 0.f;
  float TurnAI = 0.f;
  float helperStartAngle = 0.f;
  float helperEndAngle = 0.f;
  float reachedTargetDistance = 40.f;
  bool isRoutePoint = false;
  engine::SceneObject* TargetTransform = nullptr;
  engine::Vec3 carVelocity{0.f};
  float lookAheadForTargetOffset = 10.f;
  float lookAheadForTargetFactor = 0.5f;
  float lookAheadForSpeedOffset = 50.f;
  float lookAheadForSpeedFactor = 0.2f;
  float progressDistance = 0.f;
  engine::RoutePoint progressPoint;
  engine::Slider* playerPosSlider = nullptr;

  /// Moves the guide point to the next waypoint once the car is close to it.
  void ManageHelperPoints();
  /// Moves the look-ahead target and advances the route progress.
  void RouteDefination();
  /// Ends a steering correction (the delayed call "GiveControlback").
  void GiveControlback();

  void Awake() override;
  void FixedUpdate() override;

 private:
  void Steer();
  engine::Vec3 LocalVelocity() const;
};

}  // namespace game
