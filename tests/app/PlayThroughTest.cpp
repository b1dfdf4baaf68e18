// Whole missions the way QA and the soak bot play them: the real game scenes and content,
// headless, from an empty store.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>

#include "app/AutoplayBot.h"
#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class PlayThroughTest : public ::testing::Test {
 protected:
  /// A data folder not made yet, as on a first start; it goes with the test.
  fs::path FreshDataDir(const std::string& label) { return folder_.Path() / label; }

  app::AppOptions Options(const fs::path& dataDir, std::uint32_t seed = 1) {
    app::AppOptions options;
    options.headless = true;
    options.seed = seed;
    options.dataDir = dataDir.string();
    return options;
  }

  std::string Autoplay(const fs::path& dataDir, int missions, std::uint32_t seed) {
    app::GameSession session(Options(dataDir, seed));
    std::ostringstream out;
    EXPECT_EQ(app::AutoplayBot(session, missions, out).Run(), 0);
    return out.str();
  }

  test_support::TempFolder folder_{"play"};
};

TEST_F(PlayThroughTest, AScriptPlaysTheFirstMissionToItsRewardAndTheNextMission) {
  app::GameSession session(Options(FreshDataDir("script")));
  session.Boot();
  std::ostringstream out, err;
  app::ScriptRunner runner(session, out, err);
  app::AddAllCommands(runner);
  std::istringstream script(R"(
until scene == "GamePlay laid-out" within 10
wait 0.1
expect scene == "GamePlay laid-out"
expect text levelNoTxt == "MISSION 1"
expect store Cash == 0
pedal down
expect scene == "GamePlay playing"
until scene == "GamePlay finished" within 120
until usable GameCompleteScreen/noThanksBtn == true within 30
click GameCompleteScreen/noThanksBtn
until text levelNoTxt == "MISSION 2" within 30
expect scene == "GamePlay laid-out"
expect store Cash > 0
print store Cash
print text cashTxt
)");
  ASSERT_EQ(runner.Run(script), 0) << err.str();
  // The coin counter shows what the store holds.
  std::smatch m;
  const std::string shown = out.str();
  ASSERT_TRUE(std::regex_search(shown, m, std::regex(R"(store Cash (\d+)\ntext cashTxt (\d+)\n)"))) << shown;
  EXPECT_EQ(m[1], m[2]);
}

TEST_F(PlayThroughTest, StartingAMissionReportsTheLevelStartToAllThreeBackEnds) {
  app::GameSession session(Options(FreshDataDir("events")));
  session.Boot();
  std::ostringstream out, err;
  app::ScriptRunner runner(session, out, err);
  app::AddAllCommands(runner);
  // The main SDK takes events once its dependency check has answered, a moment of game
  // time after start; the mission laid out after that reports to all three.
  std::istringstream script(
      "until scene == \"GamePlay laid-out\" within 10\nwait 0.1\nuntil analytics == ready within 3600\nevents\nprint scene\nreload\nwait 0.1\nevents\n");
  ASSERT_EQ(runner.Run(script), 0) << err.str();
  const std::string all = out.str();
  const std::string events = all.substr(all.find("scene GamePlay"));
  EXPECT_NE(events.find("ga\tprogression\t{\"event_id\":\"Start:Start_Level_0\"}\n"), std::string::npos) << events;
  EXPECT_NE(events.find("appmatrica\tGameEvents\t{\"Progression\":{\"Start_Level_0\":\"Start\"}}\n"), std::string::npos) << events;
  EXPECT_NE(events.find("firebase\tStart_Level_0\t"), std::string::npos) << events;
}

TEST_F(PlayThroughTest, AutoplayPrintsAMissionLineEachAndASummaryAndReplaysExactly) {
  const std::string first = Autoplay(FreshDataDir("bot-a"), 3, 7);
  const std::regex missionLine(
      R"(mission (\d+) level \d+ env [0-2] bonus (yes|no) result (win|wreck|lost-race|stuck) allowance -?[0-9.]+ reward -?\d+ cash \d+ time [0-9.]+( bought( car \d \w+)?( (engine|handling|brake) [1-4]/4)?)?)");
  std::istringstream lines(first);
  std::string line;
  int missions = 0;
  while (std::getline(lines, line) && line.rfind("mission ", 0) == 0) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, missionLine)) << line;
    EXPECT_EQ(m[1], std::to_string(++missions)) << "missions count on from an empty store";
    if (m[2] == "no") {
      EXPECT_NE(m[3], "stuck") << line;
    }
  }
  EXPECT_EQ(missions, 3) << first;
  EXPECT_TRUE(std::regex_match(line, std::regex(R"(played 3 won \d lost \d( stuck \d)? cash \d+( bought \d+ cars? \d+ upgrades?)?)"))) << line;
  // Then each level played: how often it was won and how long its missions lasted.
  const std::regex levelLine(R"(level ([1-9]\d?) won (\d+) of (\d+) \((\d+) %\) time [0-9.]+\.\.[0-9.]+ s)");
  int levelsListed = 0, playedInLevels = 0;
  while (std::getline(lines, line) && line.rfind("level ", 0) == 0) {
    std::smatch lm;
    ASSERT_TRUE(std::regex_match(line, lm, levelLine)) << line;
    EXPECT_LE(std::stoi(lm[2]), std::stoi(lm[3])) << line;
    EXPECT_EQ(std::stoi(lm[4]), static_cast<int>(std::lround(100.0 * std::stoi(lm[2]) / std::stoi(lm[3])))) << line;
    playedInLevels += std::stoi(lm[3]);
    ++levelsListed;
  }
  EXPECT_GE(levelsListed, 1);
  EXPECT_EQ(playedInLevels, 3) << "every mission counts for its level";
  // Then what the frames cost: peaks of the counts, and the physics step's wall time.
  const std::regex frameLine(
      R"(frame peak draws ([1-9]\d*) triangles [1-9]\d* bodies [1-9]\d* awake \d+ pairs [1-9]\d* step mean [0-9.]+ max [0-9.]+)");
  std::smatch frame;
  ASSERT_TRUE(std::regex_match(line, frame, frameLine)) << line;
  EXPECT_LE(std::stoi(frame[1]), 100) << line;
  // Then the ads it saw, per format.
  ASSERT_TRUE(std::getline(lines, line));
  const std::regex adsLine(R"(ads seen banner \d+ mrec \d+ interstitial \d+ rewarded \d+ appopen \d+)");
  EXPECT_TRUE(std::regex_match(line, adsLine)) << line;

  // Only the wall times may differ between two runs.
  const std::regex stepTimes(R"(step mean [0-9.]+ max [0-9.]+)");
  EXPECT_EQ(std::regex_replace(Autoplay(FreshDataDir("bot-b"), 3, 7), stepTimes, "step"),
            std::regex_replace(first, stepTimes, "step"))
      << "same seed, same empty store, same run";
}

TEST_F(PlayThroughTest, TheBotBuysTheCheapestCarItCanAffordAndAnUpgradeAndSaysSo) {
  const fs::path dir = FreshDataDir("shopper");
  {
    app::GameSession session(Options(dir));
    session.Boot();
    std::ostringstream out, err;
    app::ScriptRunner runner(session, out, err);
    app::AddAllCommands(runner);
    // Five missions done: the garage shows, and the sixth is an upgrade mission.
    std::istringstream script("wait 0.1\nset store MissionNoToShow 5\nset store Cash 2100\n");
    ASSERT_EQ(runner.Run(script), 0) << err.str();
  }
  const std::string played = Autoplay(dir, 1, 3);
  EXPECT_NE(played.find("mission 6 "), std::string::npos) << played;
  // Scout (1500) is the cheapest locked car; 600 coins are left for one 500-coin step.
  EXPECT_NE(played.find(" bought car 1 Scout engine 1/4\n"), std::string::npos) << played;
  EXPECT_NE(played.find(" bought 1 car 1 upgrade\n"), std::string::npos) << played;
}

}  // namespace
