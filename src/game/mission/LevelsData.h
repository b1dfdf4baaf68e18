#pragma once
// One level of the gameplay scene: where the player starts and the route the assist
// follows, the environment, and on bonus missions the rival's start and route.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class WaypointRoute;
}  // namespace engine

namespace game {

class EndPointObstacle;

class LevelsData : public engine::Behaviour {
 public:
  engine::SceneObject* spawnPoint = nullptr;
  engine::WaypointRoute* levelWayPoint = nullptr;
  /// 0 forest, 1 city, 2 desert.
  int ModeNo = 0;
  bool isBonusMission = false;
  /// Where the rival starts; a bomb hit moves it to where the rival was destroyed.
  engine::SceneObject* rivalSpawnPoint = nullptr;
  engine::WaypointRoute* rivalWayPoint = nullptr;
  /// The obstacle field at the end of the level.
  EndPointObstacle* endScene = nullptr;
};

}  // namespace game
