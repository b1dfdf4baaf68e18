/*
 * Checks the shipped level files and the code that finds and loads content folders. The shipped
 * folder is only read; tests that need damaged or missing files work on a scratch copy of its
 * levels, where they overwrite or delete one and compare the text of the resulting ContentError.
 * The locator tests lay out small folder trees and hand FindFrom its inputs directly: a setting, a
 * list of candidate folders and the folders to search upwards from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/scenes/ContentLocator.h"
#include "game/scenes/LevelContent.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path ShippedContent() { return ContentLocator::Find(); }

// GoogleTest builds a new fixture for each test, so a level file broken in one test is whole again
// in the next.
class ScratchContent : public ::testing::Test {
 protected:
  ScratchContent() {
    fs::create_directories(root_ / "content" / "levels");
    fs::copy(ShippedContent() / "levels", root_ / "content" / "levels", fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    // An empty object will do, since LoadError reads levels only and the locator tests compare
    // nothing but paths. The temporary stream closes at the end of the statement, so the file is
    // complete before it is read.
    std::ofstream(root_ / "content" / "cars.json") << "{}";
  }
  // The index counts from zero, so 3 replaces level04.json. Opening the stream truncates the file,
  // and nothing of the previous text remains.
  void WriteLevel(int index, const std::string& text) {
    std::ofstream(root_ / "content" / "levels" / LevelContent::FileName(index)) << text;
  }
  // An empty result means that the load succeeded. Searching it for an expected message then
  // fails, so a fault that goes unnoticed fails the test too.
  std::string LoadError() {
    try {
      LevelContent::LoadAll(root_ / "content");
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }
  // Must stay declared before root_, which is initialised from it.
  test_support::TempFolder folder_{"content"};
  const std::filesystem::path root_ = folder_.Path();
};

TEST(ShippedLevels, TenLevelsAlongPlusZWithBonusRivals) {
  const auto levels = LevelContent::LoadAll(ShippedContent());
  ASSERT_EQ(levels.size(), 10u);
  int bonus = 0;
  for (const LevelSpec& level : levels) {
    SCOPED_TRACE(level.file);
    EXPECT_GT(level.route.back().z, level.endField.z) << "the route runs on past the end field";
    EXPECT_LT(level.spawn.position.z, level.route.front().z);
    // The limit is measured from x = 0, not from a neighbouring point: with a half width of 7,
    // each x must lie strictly between -7 and 7.
    for (const auto& p : level.route) EXPECT_LT(std::abs(p.x), level.roadHalfWidth);
    if (level.bonus) {
      ++bonus;
      EXPECT_GE(level.rivalRoute.size(), 2u);
    }
  }
  EXPECT_GE(bonus, 2);
}

TEST_F(ScratchContent, BrokenLevelFilesAreNamedWithTheirFault) {
  // Later cases supply the fields that earlier ones lack, so the load gets past them to the fault
  // meant. In the route case z goes from 10 to 5, and the message names the second point,
  // route[1].
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"{ not json", "levels/level04.json: not valid JSON"},
      {"[1, 2]", "levels/level04.json: the file must hold one JSON object"},
      {R"({"name":"x","environment":3})", "levels/level04.json: 'environment' is 3, outside 0..2"},
      {R"({"name":"x","environment":0,"bonus":false,"roadHalfWidth":7,"spawn":{"position":[0,0]}})",
       "levels/level04.json: 'spawn.position' must be 3 numbers"},
      {R"({"name":"x","environment":0,"bonus":false,"roadHalfWidth":7,"spawn":{"position":[0,0,0]},
           "route":[[0,0,10],[0,0,5]]})",
       "levels/level04.json: 'route[1]' must lie further along +z"},
      {R"({"name":"x","environment":0,"bonus":true,"roadHalfWidth":7,"spawn":{"position":[0,0,0]},
           "route":[[0,0,10],[0,0,50]]})",
       "levels/level04.json: 'rival' is missing"},
  };
  for (const auto& c : cases) {
    WriteLevel(3, c.text);
    EXPECT_NE(LoadError().find(c.expected), std::string::npos) << "got: " << LoadError();
  }
}

TEST_F(ScratchContent, AMissingLevelFileIsNamed) {
  fs::remove(root_ / "content" / "levels" / "level10.json");
  EXPECT_NE(LoadError().find("levels/level10.json: cannot open"), std::string::npos) << LoadError();
}

TEST_F(ScratchContent, LocatorSearchesUpwardsAndTrustsOnlyAValidSetting) {
  fs::create_directories(root_ / "build-x" / "src" / "app");
  // The search climbs from app through src and build-x to root_, which holds content. Both sides
  // are made canonical so that different spellings of one folder compare equal.
  EXPECT_EQ(fs::canonical(ContentLocator::FindFrom("", {}, {root_ / "build-x" / "src" / "app"})),
            fs::canonical(root_ / "content"));
  EXPECT_EQ(ContentLocator::FindFrom((root_ / "content").string(), {}, {}), root_ / "content");
  // The candidate and the start folder would both lead to valid content here, so the throw shows
  // that a setting rules out any fallback.
  EXPECT_THROW(ContentLocator::FindFrom((root_ / "nowhere").string(), {root_ / "content"}, {root_}), ContentError)
      << "a wrong PEDALRUSH_CONTENT_DIR is reported, not silently replaced";
  EXPECT_THROW(ContentLocator::FindFrom("", {}, {fs::path("/")}), ContentError);
}

TEST_F(ScratchContent, LocatorTakesTheInstalledLayoutThenTheBuildTreeBeforeSearching) {
  // prefix/bin/pedalrush with prefix/share/pedalrush/cars.json, as `cmake --install` lays it out.
  const fs::path installed = root_ / "prefix" / "share" / "pedalrush";
  fs::create_directories(root_ / "prefix" / "bin");
  // A recursive fs::copy creates the target folder itself but not its missing parents.
  fs::create_directories(installed.parent_path());
  fs::copy(root_ / "content", installed, fs::copy_options::recursive);
  const fs::path elsewhere = fs::temp_directory_path();
  EXPECT_EQ(ContentLocator::FindFrom("", {installed, root_ / "content"}, {elsewhere}), installed);
  EXPECT_EQ(ContentLocator::FindFrom("", {root_ / "nothing-installed", root_ / "content"}, {elsewhere}),
            root_ / "content");
  // From bin the climb meets prefix, with its share/pedalrush, one level before root_ and its
  // content folder; the nearer one must win.
  EXPECT_EQ(fs::canonical(ContentLocator::FindFrom("", {}, {root_ / "prefix" / "bin"})), fs::canonical(installed))
      << "an installed tree is also found by searching up from its bin/";
  // EXPECT_THROW cannot look at the message, hence the explicit try with a recorded failure if
  // nothing is thrown.
  try {
    ContentLocator::FindFrom("", {root_ / "nothing-installed"}, {fs::path("/")});
    ADD_FAILURE() << "found content where there is none";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find((root_ / "nothing-installed").string()), std::string::npos)
        << "the message says where it looked: " << e.what();
  }
}

}  // namespace
}  // namespace game
