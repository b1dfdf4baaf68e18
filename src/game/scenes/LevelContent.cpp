/*
 * Reads the level files into LevelSpec records and rejects content the game cannot drive. LoadAll
 * goes through the numbered files in order, and Load does the work for each: it parses the file,
 * reads the fields through JsonFields, and checks the route and the order of finish and end field
 * along +z. The first problem throws, so no partial list is returned.
 */
#include "game/scenes/LevelContent.h"

#include <cmath>
#include <cstdio>

#include "game/scenes/ContentLocator.h"
#include "game/scenes/JsonFields.h"
#include "game/scenes/ObstacleBuilder.h"

namespace game {

namespace {
// A route must keep heading down the level: the assist, the chase camera and every
// recovery assume the course runs along +z around x = 0.
constexpr float kMaxLateralOffset = 30.f;
}  // namespace

std::string LevelContent::FileName(int index) {
  char name[32];
  // Files count from 1 with two digits: index 0 gives level01.json and index 9 gives level10.json.
  std::snprintf(name, sizeof name, "level%02d.json", index + 1);
  return name;
}

std::vector<LevelSpec> LevelContent::LoadAll(const std::filesystem::path& contentDir) {
  std::vector<LevelSpec> levels;
  for (int i = 0; i < kLevelCount; ++i) {
    const std::string label = "levels/" + FileName(i);
    levels.push_back(Load(contentDir / "levels" / FileName(i), label));
  }
  return levels;
}

PoseSpec LevelContent::ReadPose(const JsonFields& fields) {
  PoseSpec pose;
  pose.position = fields.Vec3("position");
  pose.eulerAngles = fields.Vec3Or("rotation", engine::Vec3(0.f));
  return pose;
}

// A point exactly 30 metres out passes, but equal z values do not: for z of 0, 40, 40 the error
// names 'route[2]'. The first point has no predecessor to compare with.
void LevelContent::CheckRoute(const JsonFields& fields, const std::string& key, const std::vector<engine::Vec3>& route) {
  for (std::size_t i = 0; i < route.size(); ++i) {
    const std::string where = key + "[" + std::to_string(i) + "]";
    if (std::abs(route[i].x) > kMaxLateralOffset) {
      fields.Fail(where, "lies more than " + std::to_string(static_cast<int>(kMaxLateralOffset)) + " m from x = 0");
    }
    if (i > 0 && route[i].z <= route[i - 1].z) fields.Fail(where, "must lie further along +z than the point before");
  }
}

LevelSpec LevelContent::Load(const std::filesystem::path& file, const std::string& label) {
  // Kept in a local because fields, and the readers made from it, refer into this document.
  const nlohmann::json doc = JsonFields::ParseFile(file.string(), label);
  const JsonFields fields(doc, label);
  LevelSpec level;
  level.file = label;
  level.name = fields.String("name");
  level.environment = fields.Integer("environment", 0, 2);
  level.bonus = fields.Bool("bonus");
  level.roadHalfWidth = fields.Number("roadHalfWidth", 2.f, 20.f);
  level.spawn = ReadPose(fields.Object("spawn"));
  level.route = fields.Points("route", 2);
  CheckRoute(fields, "route", level.route);
  // The rival block is required on a bonus level and ignored on others.
  if (level.bonus) {
    const JsonFields rival = fields.Object("rival");
    level.rivalSpawn = ReadPose(rival.Object("spawn"));
    level.rivalRoute = rival.Points("route", 2);
    CheckRoute(rival, "route", level.rivalRoute);
  }
  level.finish = fields.Vec3("finish");
  level.endField = fields.Vec3("endField");
  level.obstacles = ObstacleBuilder::Read(fields);
  if (level.finish.z <= level.spawn.position.z) fields.Fail("finish", "must lie ahead of the spawn point along +z");
  if (level.endField.z <= level.finish.z) fields.Fail("endField", "must lie beyond the finish along +z");
  return level;
}

}  // namespace game
