#pragma once
// Builds one level's scene object from its content record: spawn point, the player's
// route (waypoints facing along the route), the road that follows it, and on bonus
// levels the rival's spawn point and route. Levels start hidden; the mission controller
// shows the one being played.
#include "engine/render/Material.h"
#include "game/scenes/LevelContent.h"

namespace engine {
class Engine;
class SceneObject;
class WaypointRoute;
}  // namespace engine

namespace game {

class LevelsData;

class LevelBuilder {
 public:
  /// The level's root object (named after its file) carrying LevelsData.
  static LevelsData& Build(engine::Engine& engine, const LevelSpec& spec, int index,
                           const engine::MaterialPtr& roadMaterial);
  /// The road's centre line: the route's curve, led in from behind the spawn point and
  /// run out past the last waypoint, sampled every few metres.
  static std::vector<engine::Vec3> RoadLine(const engine::WaypointRoute& route, const LevelSpec& spec);

 private:
  static engine::WaypointRoute& BuildRoute(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                                           const std::vector<engine::Vec3>& points);
  static engine::SceneObject& Marker(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                                     const PoseSpec& pose);
};

}  // namespace game
