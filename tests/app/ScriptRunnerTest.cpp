// The scripted runner as QA uses it: commands in, readings out, clear errors with line numbers.
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "ScriptRunFixture.h"
#include "app/GameSession.h"
#include "app/ScriptCommands.h"

namespace {

namespace fs = std::filesystem;

class ScriptRunnerTest : public app_test::ScriptRunFixture {
 protected:
  /// A booted session and its runner, for tests that look at the session itself.
  struct LiveRun {
    // Boot runs before the commands are added and before a test can call Run, so a script always
    // starts on a session that has already booted.
    explicit LiveRun(const app::AppOptions& options) : session(options), runner(session, out, err) {
      session.Boot();
      app::AddAllCommands(runner);
    }
    // Returns only the status. Printed text and errors stay in out and err, which are not cleared
    // between calls, so a second Run on the same LiveRun appends to them.
    int Run(const std::string& script) {
      std::istringstream in(script);
      return runner.Run(in);
    }
    long Frame() { return session.Engine().time.frameCount; }
    // Members are built in this order, and the runner is constructed from the session and both
    // streams. It must stay last, so that it is built after them and destroyed before them.
    app::GameSession session;
    std::ostringstream out, err;
    app::ScriptRunner runner;
  };
};

// Each Run call builds and destroys its own session on the same data folder, so the 250 seen by
// the second script can only have come from storage.
TEST_F(ScriptRunnerTest, StoreWritesReadBackAndSurviveTheRun) {
  // A key that was never set reads as 0. The comment and the blank line print nothing, and the
  // trailing comment is cut off before the value is parsed, otherwise the set line would stop the
  // script.
  const auto first = Run("# a comment line\n\nprint store Cash\nset store Cash 250  # trailing comment\nprint store Cash\n");
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "store Cash 0\nstore Cash 250\n");
  const auto second = Run("expect store Cash == 250\nexpect store Cash >= 100\nprint scene\n");
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, "scene Splash\n");
}

// At 0.02 s a frame, wait 1 gives 50 frames, frames 10 adds ten, and 0.03 / 0.02 = 1.5 rounds up
// to 2, so 62 in all.
TEST_F(ScriptRunnerTest, WaitAdvancesWholeFramesOfTheFixedDuration) {
  // Has to be set before LiveRun is built, because the session is constructed from these options.
  options_.frameDt = 0.02;
  LiveRun live(options_);
  const long before = live.Frame();
  ASSERT_EQ(live.Run("wait 1\nframes 10\nwait 0.03\n"), 0) << live.err.str();
  EXPECT_EQ(live.Frame() - before, 50 + 10 + 2) << "0.03 s rounds to two frames";
}

// The second script runs in a new session and finds the 5 stored by the first, hence "found 5".
// Running out of time ends with status 1, as a failed expectation does, and not with the 2 of a
// malformed line.
TEST_F(ScriptRunnerTest, UntilPlaysOnUntilTheReadingHoldsOrTheTimeIsUp) {
  const auto held = Run("set store Cash 5\nuntil store Cash == 5 within 0\nprint store Cash\n");
  EXPECT_EQ(held.status, 0) << held.err;
  EXPECT_EQ(held.out, "store Cash 5\n") << "a reading that already holds costs no frame";
  const auto late = Run("until store Cash >= 10 within 0.05\nprint store Cash\n");
  EXPECT_EQ(late.status, 1);
  EXPECT_EQ(late.err, "script:1: waited 0.05 s for store Cash >= 10, found 5\n");
}

TEST_F(ScriptRunnerTest, UntilStopsOnTheFrameTheReadingFirstHolds) {
  LiveRun live(options_);
  const long start = live.Frame();
  // The reader gives the number of frames since start, so it grows by exactly one per frame. If
  // until looked less often than once a frame, it would overshoot and the final count would be
  // above 7.
  live.runner.AddReader("played", [&live, start](const app::ScriptRunner::Args&) {
    return std::to_string(live.Frame() - start);
  });
  ASSERT_EQ(live.Run("until played >= 7 within 1\n"), 0) << live.err.str();
  EXPECT_EQ(live.Frame() - start, 7);
}

// An unset key prints as 0, so "store B 0" would show up in the output if the line after quit
// still ran. Quitting early counts as success.
TEST_F(ScriptRunnerTest, QuitStopsBeforeTheRemainingLines) {
  const auto run = Run("print store A\nquit\nprint store B\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "store A 0\n");
}

TEST_F(ScriptRunnerTest, AMismatchedExpectationNamesTheLineAndExitsWithOne) {
  const auto run = Run("set store Cash 5\nexpect store Cash > 10\nprint store Cash\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "script:2: expected store Cash > 10, found 5\n");
  EXPECT_EQ(run.out, "") << "nothing after the failed expectation runs";
}

// A script line and the error it must give, without the "script:2: " prefix that the test puts in
// front.
struct BadLine {
  const char* line;
  const char* message;
};

// Status 2 means the script itself could not be carried out, as opposed to 1 for a reading that
// did not hold. No case manages to change Cash, so although the cases share one data folder it
// stays at 0, which is the '0' that the "< many" message quotes.
TEST_F(ScriptRunnerTest, MalformedLinesStopWithOneMessageAndStatusTwo) {
  const BadLine cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"wait soon", "wait: 'soon' is not a number"},
      {"wait -1", "wait: seconds must not be negative"},
      {"frames 2.5", "frames: '2.5' is not a whole number >= 0"},
      {"frames", "usage: frames N"},
      {"print", "usage: print KIND [NAME]"},
      {"print colour pedal", "unknown reading 'colour'"},
      {"set store Cash lots", "set store: 'lots' is not a number"},
      {"set store Cash 3000000000", "set store: '3000000000' is not a 32-bit whole number"},
      {"expect store Cash 5", "usage: expect KIND NAME OP VALUE"},
      {"expect store Cash < many", "'<' compares numbers only; found '0'"},
      {"print text \"MISSION 1", "unclosed quote"},
      {"until store Cash == 5 within -1", "until: seconds must not be negative"},
      {"until store Cash within 2", "usage: until KIND NAME OP VALUE [within SECONDS]"},
      {"reward grant", "no rewarded video is waiting for its reward"},
      {"reward", "usage: reward grant"},
      {"bomb", "no mission is loaded (the scene has no GameManager)"},
      {"print car", "no mission is loaded (the scene has no GameManager)"},
      {"pedal sideways", "usage: pedal down|up"},
      {"screenshot shot.png", "screenshot: needs a window (run the script without --headless)"},
      {"print frame fps", "print frame: no reading 'fps' (draws, triangles, bodies, awake, pairs, step)"},
      {"print frame draws now", "usage: print frame [FIELD]"},
  };
  for (const auto& c : cases) {
    const auto run = Run(std::string("print store Cash\n") + c.line + "\n");
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.err, std::string("script:2: ") + c.message + "\n") << c.line;
  }
}

// The scene reading contains a space, so the script has to quote it. The first frame reading is
// taken before any wait, while the splash is still up, and the second half a second after the
// mission is laid out.
TEST_F(ScriptRunnerTest, FrameReadsWhatTheLaidOutMissionCosts) {
  const auto run = Run("print frame\nuntil scene == \"GamePlay laid-out\" within 30\nwait 0.5\nprint frame\nexpect frame draws <= 100\nexpect frame bodies > 10\n"
                       "pedal down\nwait 1\nexpect frame awake > 0\nexpect frame step > 0\n");
  // Stops here on failure, since the mission line is missing from the output if the until line
  // timed out. The expect lines print nothing, so the two frame readings are the first two lines.
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string splash, mission;
  std::getline(lines, splash);
  std::getline(lines, mission);
  // The splash has no world yet; the laid-out mission draws its level and holds its bodies.
  EXPECT_TRUE(std::regex_match(splash, std::regex(R"(frame draws \d+ triangles \d+ bodies 0 awake 0 pairs 0 step 0.00)")))
      << splash;
  // [1-9]\d* refuses a zero for draws, triangles, bodies and pairs. Awake may be zero here; the
  // script demands a positive count only after the pedal has been down for a second.
  EXPECT_TRUE(std::regex_match(
      mission, std::regex(R"(frame draws [1-9]\d* triangles [1-9]\d* bodies [1-9]\d* awake \d+ pairs [1-9]\d* step [0-9.]+)")))
      << mission;
}

// A quoted part becomes one word and loses its quotes. When both sides are numbers they compare by
// value, so 250 equals 250.0 and 9 is below 10, though as text "9" sorts after "10". Other
// readings compare as text.
TEST(ScriptLine, QuotesGroupWordsAndCompareReadsNumbers) {
  EXPECT_EQ(app::SplitScriptLine("expect text levelNoTxt == \"MISSION 2\""),
            (std::vector<std::string>{"expect", "text", "levelNoTxt", "==", "MISSION 2"}));
  EXPECT_TRUE(app::CompareReading("250", "==", "250.0"));
  EXPECT_TRUE(app::CompareReading("9", "<", "10")) << "numbers, not text order";
  EXPECT_TRUE(app::CompareReading("MISSION 2", "==", "MISSION 2"));
  EXPECT_FALSE(app::CompareReading("true", "==", "false"));
}

// The executable reads the script from a file or from standard input.
TEST_F(ScriptRunnerTest, TheExecutableRunsAScriptFromStandardInput) {
  const char* binary = std::getenv("PEDALRUSH_BINARY");
  if (!binary) GTEST_SKIP() << "PEDALRUSH_BINARY is not set";
  // The doubled backslashes leave \n for the shell's printf to turn into line ends. The pipe
  // carries standard output only, so 2>&1 is needed to catch the error text as well.
  const std::string command = std::string("printf 'set store Cash 7\\nprint store Cash\\nbogus\\n' | ") + binary +
                              " --headless --script - --data-dir " + dataDir_.string() + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  // fgets returns at most 255 characters at a time, so a longer line arrives in pieces and is
  // joined again in output.
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  // pclose gives a wait status, not the exit code, so it must go through WEXITSTATUS. A shell
  // pipeline ends with the status of its last command, here the game and not printf.
  const int status = ::pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(output.find("store Cash 7\n"), std::string::npos) << output;
  EXPECT_NE(output.find("script:3: unknown command 'bogus'"), std::string::npos) << output;
}

}  // namespace
