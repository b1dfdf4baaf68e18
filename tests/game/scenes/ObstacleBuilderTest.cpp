// A level file's obstacles list: read with defaults, refused with a message that names the
// entry, and built into the level with its end field.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/mission/LevelsData.h"
#include "game/obstacles/EndPointObstacle.h"
#include "game/scenes/ContentLocator.h"
#include "game/scenes/JsonFields.h"
#include "game/scenes/LevelContent.h"
#include "game/scenes/ObstacleBuilder.h"

namespace game {
namespace {

// Parses the text in memory; the path is just the label that error messages carry. Text that is
// not valid JSON would throw the parser's own exception, not a ContentError, so the cases here are
// all well-formed.
std::vector<ObstacleSpec> Read(const char* text) {
  const nlohmann::json doc = nlohmann::json::parse(text);
  return ObstacleBuilder::Read(JsonFields(doc, "levels/level04.json"));
}

// Returns the ContentError's message, or an empty string if the list was accepted, in which case
// the caller's searches for a file name and a field both fail.
std::string Refusal(const char* text) {
  try {
    Read(text);
  } catch (const ContentError& e) {
    return e.what();
  }
  return "";
}

TEST(ObstacleBuilder, ReadsEntriesWithTheirDefaults) {
  EXPECT_TRUE(Read(R"({"name": "x"})").empty()) << "a level without obstacles has none";
  // Each entry omits a field that the other sets: the crates give no speed and the hammer no
  // count, and both must come out as 1.
  const auto specs = Read(R"({"obstacles": [{"type": "crates", "at": [1, 0, 60], "count": 4},
                                            {"type": "hammer", "at": [0, 0.5, 90], "turn": 15, "speed": 1.5}]})");
  ASSERT_EQ(specs.size(), 2u);
  EXPECT_EQ(specs[0].type, "crates");
  EXPECT_EQ(specs[0].at, engine::Vec3(1.f, 0.f, 60.f));
  EXPECT_EQ(specs[0].count, 4);
  EXPECT_FLOAT_EQ(specs[0].speed, 1.f);
  EXPECT_FLOAT_EQ(specs[1].turn, 15.f);
  EXPECT_FLOAT_EQ(specs[1].speed, 1.5f);
  EXPECT_EQ(specs[1].count, 1);
}

TEST(ObstacleBuilder, RefusesAMalformedEntryNamingIt) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Indices in messages count from zero. In the first case the plain crates entry passes without a
  // position, so the blame falls on obstacles[1]. An absent type and an unknown one are both
  // reported against the type field, and the last case has an object where the list should be.
  for (const Case c : {Case{R"({"obstacles": [{"type": "crates"}, {"type": "trampoline"}]})", "obstacles[1].type"},
                       Case{R"({"obstacles": [{"at": [0, 0, 1]}]})", "obstacles[0].type"},
                       Case{R"({"obstacles": [{"type": "drum", "at": [0, 0]}]})", "obstacles[0].at"},
                       Case{R"({"obstacles": [{"type": "press", "speed": 50}]})", "obstacles[0].speed"},
                       Case{R"({"obstacles": {"type": "press"}})", "obstacles"}}) {
    const std::string message = Refusal(c.text);
    EXPECT_NE(message.find("levels/level04.json"), std::string::npos) << c.text << " → " << message;
    EXPECT_NE(message.find(c.mentions), std::string::npos) << c.text << " → " << message;
  }
}

TEST(ObstacleBuilder, EveryShippedLevelGetsItsObstaclesAndAnEndField) {
  const auto levels = LevelContent::LoadAll(ContentLocator::Find());
  for (const LevelSpec& spec : levels) {
    // A new engine per level keeps one level's objects from being counted or found in the next.
    engine::Engine engine;
    engine::SceneObject& root = engine.CreateObject("Level");
    auto& level = root.AddComponent<LevelsData>();
    // Builds straight onto a bare level object, with no scene, splash or controller, so whatever
    // hangs under root afterwards comes from this call.
    ObstacleBuilder::BuildForLevel(engine, level, spec);
    // Fatal, as the following checks go through endScene; a level without an end field also ends
    // the loop over the remaining levels.
    ASSERT_NE(level.endScene, nullptr) << spec.file;
    EXPECT_FLOAT_EQ(level.endScene->transform.Position().z, spec.endField.z) << spec.file;
    EXPECT_EQ(level.endScene->isBossMission, spec.bonus) << spec.file;
    // Counts direct children only and needs at least four, so an end field alone under the root is
    // not enough.
    EXPECT_GT(root.transform.ChildCount(), 3u) << spec.file << ": the level has obstacles";
  }
}

}  // namespace
}  // namespace game
