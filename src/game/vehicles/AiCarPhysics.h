#pragma once
// The rival's driver on bonus missions: the route it races along, how far it has come,
// and whether it is driving. Its steering and rubber-banding rules are added as they are
// built.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class VehicleController;
class WaypointRoute;
}  // namespace engine

namespace game {

class GameManager;

class AiCarPhysics : public engine::Behaviour {
 public:
  engine::VehicleController* carController = nullptr;
  GameManager* Manager = nullptr;
  engine::WaypointRoute* wayPoints = nullptr;
  engine::SceneObject* currentWayPoint = nullptr;
  int currentPointIndex = 0;
  float progressDistance = 0.f;
  /// The rival drives (set when the player starts the mission, or at once on a respawn).
  bool isStart = false;
};

}  // namespace game
