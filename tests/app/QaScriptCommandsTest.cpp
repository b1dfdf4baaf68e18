// What QA reads of a mission, and scripts that seed a state and play it: the real game
// scenes and content, headless, from an empty store.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "ScriptRunFixture.h"
#include "engine/ui/Text.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameManager.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The splash hands over to the first mission after a few seconds of game time.
const std::string kLaidOut = "until scene == \"GamePlay laid-out\" within 10\n";

using app_test::ScriptRun;

class QaScriptTest : public app_test::ScriptRunFixture {};

TEST_F(QaScriptTest, ASeededStoreTakesEffectAtTheReloadInTheSameRun) {
  // Level 3 (index 2) is a bonus race; 4 missions done shows "MISSION 5".
  const auto run = Run(
      kLaidOut + "expect text levelNoTxt == \"MISSION 1\"\nexpect rival == absent\n"
      "set store MissionNoToShow 4\nset store CurrentLevelNo 2\nset store Cash 900\nreload\n"
      "print scene\nprint text levelNoTxt\nprint text cashTxt\nprint rival frozen\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "scene GamePlay laid-out\ntext levelNoTxt MISSION 5\ntext cashTxt 900\nrival frozen false\n");
}

TEST_F(QaScriptTest, AReloadForgetsACarTheStoreNoLongerUnlocks) {
  // The session is held here instead of inside Run so that two scripts can play in the same game
  // and DataManager can be looked at between them.
  app::GameSession session(options_);
  session.Boot();
  ASSERT_EQ(Run(session, kLaidOut + "set store Car2 1\nreload\n").status, 0);
  ASSERT_TRUE(game::DataManager::instance);
  EXPECT_TRUE(game::DataManager::instance->unlockedCars.at(2));
  ASSERT_EQ(Run(session, "set store Car2 0\nreload\n").status, 0);
  EXPECT_FALSE(game::DataManager::instance->unlockedCars.at(2)) << "loading alone never locks; a reload must";
  // The script never sets Car0, so the first car has to stay unlocked through a reload that locks
  // others again.
  EXPECT_TRUE(game::DataManager::instance->unlockedCars.at(0));
}

TEST_F(QaScriptTest, TheNextMissionReadsLaidOutOnlyOnceItIsLaidOut) {
  app::GameSession session(options_);
  session.Boot();
  // The mission is left in play, so a "laid-out" reading after the load cannot come from the state
  // before it.
  ASSERT_EQ(Run(session, kLaidOut + "pedal down\nwait 0.5\nexpect scene == \"GamePlay playing\"\n").status, 0);
  // What the finish does before the result screen reloads the scene for the next mission.
  game::DataManager::instance->SetMissionNoToShow(1);
  // Loads the scene directly instead of with the script's `reload`, so the `until` below is what
  // has to wait for the new mission. One mission done makes the caption 1 + 1, "MISSION 2".
  session.Engine().scenes.LoadScene("GamePlay");
  const auto run = Run(session, "until scene == \"GamePlay laid-out\" within 5\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto* mission = game::GameManager::instance;
  ASSERT_TRUE(mission);
  EXPECT_NE(mission->cars.ActiveCar, nullptr) << "laid out means the car stands at the spawn point";
  ASSERT_NE(mission->hud.levelNoTxt, nullptr);
  EXPECT_EQ(mission->hud.levelNoTxt->text, "MISSION 2") << "and the caption is the new mission's";
}

TEST_F(QaScriptTest, TheCarReadsItsMotionBrakeLightAndParts) {
  // The brake light is read twice, once with the pedal held and once 0.1 seconds after it is let
  // go: releasing the pedal brakes the car, so the light goes from off to on.
  const auto run = Run(
      kLaidOut + "print car parts\nprint car part bonnet\npedal down\nwait 2\nprint car velocity\n"
      "print car brake-light\npedal up\nwait 0.1\nprint car brake-light\nprint car speed\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::smatch m;
  // One expression spans all the lines, so their order is checked too. The groups are the
  // velocity's x, y and z; the `car speed` line at the end is printed but not matched.
  ASSERT_TRUE(std::regex_search(run.out, m,
                                std::regex("car parts frontBumper attached bonnet attached doorLeft attached "
                                           "doorRight attached rearBumper attached\ncar part bonnet attached grip "
                                           "100.0\ncar velocity (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+)\ncar brake-light "
                                           "off\ncar brake-light on\n")))
      << run.out;
  EXPECT_GT(std::stod(m[3]), 5.0) << "driving along +z";
  EXPECT_LT(std::abs(std::stod(m[1])), 2.0) << "the assist keeps it on the road";
}

TEST_F(QaScriptTest, TheCameraRigStaysOnTheCentreLineBehindTheCar) {
  const auto run = Run(kLaidOut + "pedal down\nwait 3\nprint car z\nprint camera rig\nprint camera shaking\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::smatch m;
  // The groups are the car's z, the rig's x and the rig's z; the rig's height is matched but not
  // kept. The car's z allows no minus sign, so a car that ended up behind z = 0 would fail here.
  ASSERT_TRUE(std::regex_search(
      run.out, m, std::regex(R"(car z ([0-9.]+)\ncamera rig (-?[0-9.]+) [0-9.-]+ ([0-9.-]+)\ncamera shaking (true|false)\n)")))
      << run.out;
  // An exact comparison works because the value is read from printed text; a printed "-0.0" also
  // equals 0.0.
  EXPECT_EQ(std::stod(m[2]), 0.0) << "the rig stays on x = 0";
  EXPECT_LT(std::stod(m[3]), std::stod(m[1])) << "behind the car";
  EXPECT_GT(std::stod(m[3]), 10.0) << "and following it";
}

TEST_F(QaScriptTest, TheRivalReadsItsRaceAndIsFrozenWhileTheBombFlies) {
  // Level index 2 is the race with a rival, and bossFightBtn is clicked before the pedal starts
  // it. The rival reads unfrozen right before `bomb` and frozen right after, with no wait between,
  // so the change can only come from the throw.
  const auto run = Run(
      kLaidOut + "set store CurrentLevelNo 2\nreload\nclick bossFightBtn\npedal down\nwait 2\n"
      "expect rival speed > 3\nexpect rival throttle > 0\nexpect rival health == 100\nexpect rival frozen == false\n"
      "bomb\nexpect rival frozen == true\n");
  EXPECT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_NE(run.out.find("bomb thrown\n"), std::string::npos) << run.out;
}

TEST_F(QaScriptTest, DebrisIsCountedWhileItFliesAndNamedObjectsReadTheirState) {
  // The pedal is never let go, so the car drives on through the glass to the end field. The shard
  // readings are printed as soon as debris is counted, while pieces still fly; the count then has
  // to return to 0 within 15 seconds, so pieces do not pile up over a mission. `glassShards:1` is
  // the first object of that name, as matches count from 1.
  const auto run = Run(
      kLaidOut + "expect debris == 0\nprint object Car0 layer\nexpect object glassPane active == true\n"
      "pedal down\nuntil debris > 0 within 90\nprint object glassShards:1 active\n"
      "print object shard awake\nuntil debris == 0 within 15\n"
      // The end field's first figure, standing, then thrown by the car and moved to the rag-doll layer.
      "expect object torso layer == Default\nuntil object torso layer == Ragdoll within 120\n");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_NE(run.out.find("object Car0 layer Default\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("object glassShards:1 active true\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("object shard awake true\n"), std::string::npos) << "flying pieces are awake: " << run.out;
}

TEST_F(QaScriptTest, BadReadingsSayWhatIsThere) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Car0:2 and Car0:0 fall off either end of the range and get different messages. The rival row
  // relies on the first mission having no rival, and the last two rows show that surplus words are
  // refused, not ignored.
  const Case cases[] = {
      {"print object nothingHere", "print object: no object named 'nothingHere' (pedalrush --list-objects lists them)"},
      {"print object Car0:2", "print object: 'Car0:2': only 1 objects are named 'Car0'"},
      {"print object Car0:0", "print object: 'Car0:0': matches count from 1"},
      {"print object Car0 colour", "print object: no reading 'colour' (position, active, awake, layer)"},
      {"print car part wing",
       "print car part: the car has no part 'wing' (frontBumper, bonnet, doorLeft, doorRight, rearBumper)"},
      {"print camera zoom", "print camera: no reading 'zoom' (rig, rig-euler, position, euler, shaking)"},
      {"print rival speed", "print rival: there is no rival in this mission now"},
      {"print debris now", "usage: print debris"},
      {"reload now", "usage: reload"},
  };
  for (const auto& c : cases) {
    // kLaidOut is exactly one line, so the line under test is the second and its error starts with
    // "script:2: ". A further line in kLaidOut would break every row.
    const auto run = Run(kLaidOut + c.line + "\n");
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.err, std::string("script:2: ") + c.message + "\n") << c.line;
  }
}

// The binary, run twice with the same seed: once as fast as the machine goes, once with a
// pause after every frame. Everything a simulated service answers must land in the same
// frame both times, so the two runs print the same.
TEST(ReplayTest, ASeededScriptGivesTheSameEventsAndResultsOnASlowMachine) {
  const char* binary = std::getenv("PEDALRUSH_BINARY");
  // The test starts the built program as a separate process, so it is skipped where the
  // environment does not say where that is.
  if (!binary) GTEST_SKIP() << "PEDALRUSH_BINARY is not set";
  const test_support::TempFolder folder("replay");
  const fs::path& dir = folder.Path();
  // A dependency check that takes 12 frames of game time: a fast machine plays through
  // them in far less real time, a slow one in far more.
  std::ofstream(dir / "settings.json") << R"({"analytics": {"dependencyCheckLatencyMs": 200}})";
  // After 0.1 seconds of game time the 200 ms check is still open and prints "waiting"; 0.4
  // seconds later it has answered and prints "ready".
  std::ofstream(dir / "script.txt") << "wait 0.1\nevents\nprint analytics\nwait 0.4\nprint analytics\n" << kLaidOut
                                     << "events\npedal down\nwait 1.5\nprint car\nevents\n";
  // Each label gets its own data folder, so the second run does not start from the progress of the
  // first. Errors are folded into the output and thereby compared as well. The single quotes keep
  // paths with spaces whole in the shell.
  const auto play = [&](const std::string& label, int pauseMs) {
    const std::string command = std::string("'") + binary + "' --headless --seed 5 --script '" +
                                (dir / "script.txt").string() + "' --settings '" + (dir / "settings.json").string() +
                                "' --data-dir '" + (dir / label).string() + "' --frame-pause " +
                                std::to_string(pauseMs) + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    // A pipe that cannot be opened gives an empty string. Two of them would compare equal, so the
    // searches at the end are what makes that case fail.
    if (!pipe) return output;
    // fgets takes at most 511 characters at a time; a longer line arrives in pieces that are
    // joined again.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // pclose waits for the program to end and returns a wait status, from which the exit code has
    // to be extracted.
    EXPECT_EQ(WEXITSTATUS(::pclose(pipe)), 0) << output;
    return output;
  };
  const std::string fast = play("fast", 0);
  const std::string slow = play("slow", 10);
  EXPECT_EQ(slow, fast);
  EXPECT_NE(fast.find("analytics waiting\nanalytics ready\n"), std::string::npos) << fast;
  EXPECT_NE(fast.find("firebase\tStart_Level_0\t"), std::string::npos) << "the first mission, laid out after the answer, reached all three: " << fast;
}

}  // namespace
