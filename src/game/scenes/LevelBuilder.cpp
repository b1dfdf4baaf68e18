/*
 * Turns a level's content record into a tree of scene objects under one root: markers for the
 * poses, a waypoint route, a road laid along it, and a rival's marker and route on bonus levels.
 * Build creates the player's route before the road, because RoadLine samples the finished route to
 * get the road's centre line. The root is switched off at the end and the level data component is
 * returned. The record's obstacles are not read here.
 */
#include "game/scenes/LevelBuilder.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/vehicle/WaypointRoute.h"
#include "game/mission/LevelsData.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kRoadSampleMetres = 3.f;
constexpr float kRoadLeadIn = 25.f;   // behind the spawn point
constexpr float kRoadRunOut = 40.f;   // past the last waypoint
// Sits just above the ground so the two never fight for the same pixels.
constexpr float kRoadLift = 0.02f;
}  // namespace

engine::SceneObject& LevelBuilder::Marker(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                                          const PoseSpec& pose) {
  engine::SceneObject& marker = engine.CreateObject(name, &parent.transform);
  marker.transform.SetPositionAndRotation(pose.position, engine::math::Euler(pose.eulerAngles));
  return marker;
}

// Needs at least two points, since the last waypoint borrows its direction from the segment before
// it. LevelContent enforces that minimum when it reads a route.
engine::WaypointRoute& LevelBuilder::BuildRoute(engine::Engine& engine, engine::SceneObject& parent,
                                                const std::string& name, const std::vector<Vec3>& points) {
  engine::SceneObject& holder = engine.CreateObject(name, &parent.transform);
  for (std::size_t i = 0; i < points.size(); ++i) {
    engine::SceneObject& point = engine.CreateObject("waypoint" + std::to_string(i), &holder.transform);
    // Each waypoint faces along the route: the assist compares the car's heading with it.
    const Vec3 ahead = i + 1 < points.size() ? points[i + 1] - points[i] : points[i] - points[i - 1];
    // Normalizing needs two distinct neighbours; the level loader guarantees them by requiring z
    // to grow from point to point.
    point.transform.SetPositionAndRotation(points[i], engine::math::LookRotation(glm::normalize(ahead)));
  }
  auto& route = holder.AddComponent<engine::WaypointRoute>();
  // Collects the children, so it has to follow the loop that creates them.
  route.SetWaypointsFromChildren();
  return route;
}

std::vector<Vec3> LevelBuilder::RoadLine(const engine::WaypointRoute& route, const LevelSpec& spec) {
  std::vector<Vec3> line;
  const Vec3 first = spec.route.front();
  const Vec3 last = spec.route.back();
  // Whichever lies further back, spawn or first waypoint, sets the start. With the spawn at z = 0
  // and the first waypoint at z = 10 the lead-in runs from -25 to 8 in steps of 3, and the route's
  // own samples take over at 10.
  const float startZ = std::min(spec.spawn.position.z, first.z) - kRoadLeadIn;
  for (float z = startZ; z < first.z; z += kRoadSampleMetres) line.emplace_back(first.x, first.y, z);
  const float length = route.Length();
  // Stops short of the full length, because the next loop adds the last waypoint itself with extra
  // = 0; including it here would double the point.
  for (float d = 0.f; d < length; d += kRoadSampleMetres) line.push_back(route.GetRoutePosition(d));
  // Runs straight along +z in 3 metre steps, so the samples reach 39 metres past the last
  // waypoint, the largest step within 40.
  for (float extra = 0.f; extra <= kRoadRunOut; extra += kRoadSampleMetres) line.emplace_back(last.x, last.y, last.z + extra);
  for (Vec3& p : line) p.y += kRoadLift;
  return line;
}

LevelsData& LevelBuilder::Build(engine::Engine& engine, const LevelSpec& spec, int index,
                                const engine::MaterialPtr& roadMaterial) {
  engine::SceneObject& root = engine.CreateObject("Level" + std::to_string(index + 1));
  auto& level = root.AddComponent<LevelsData>();
  level.ModeNo = spec.environment;
  level.isBonusMission = spec.bonus;
  level.spawnPoint = &Marker(engine, root, "spawnPoint", spec.spawn);
  level.levelWayPoint = &BuildRoute(engine, root, "levelWayPoint", spec.route);
  if (spec.bonus) {
    level.rivalSpawnPoint = &Marker(engine, root, "rivalSpawnPoint", spec.rivalSpawn);
    level.rivalWayPoint = &BuildRoute(engine, root, "rivalWayPoint", spec.rivalRoute);
  }
  // No field keeps these two markers; they exist only as named children of the root, so their
  // names matter.
  Marker(engine, root, "finishLinePoint", PoseSpec{spec.finish, Vec3(0.f)});
  Marker(engine, root, "endScenePoint", PoseSpec{spec.endField, Vec3(0.f)});

  engine::SceneObject& road = engine.CreateObject("road", &root.transform);
  // The strip takes a full width: a half width of 6 gives a road 12 wide.
  const engine::MeshPtr mesh = engine::Primitives::RoadStrip(RoadLine(*level.levelWayPoint, spec), spec.roadHalfWidth * 2.f);
  auto& renderer = road.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.sharedMaterials = {roadMaterial};
  auto& surface = road.AddComponent<engine::MeshCollider>();
  // Drawing and collision share one mesh, so the surface the wheels touch is the one the player
  // sees.
  surface.sharedMesh = mesh;
  surface.friction = 1.f;
  root.SetActive(false);
  return level;
}

}  // namespace game
