// The executable's command line as a user meets it: one clear line and status 2 for every
// bad argument, help for the game and for each tool, content found from wherever it runs.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the built executable through a shell, as a user would, and checks its exit status, standard
// output and standard error. SetUp takes the path from PEDALRUSH_BINARY and skips the test without
// it; Run then builds the command, reads the output to its end, collects the status and loads the
// error text from a file. Each test works in its own temporary folder. The scripting guide is read
// by a relative path, so that test has to start in the source folder.
struct Outcome {
  // Stays -1 when the shell could not be started, which matches neither the 0 nor the 2 the tests
  // expect.
  int status = -1;
  std::string out;
  std::string err;
};

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* binary = std::getenv("PEDALRUSH_BINARY");
    if (!binary) GTEST_SKIP() << "PEDALRUSH_BINARY is not set";
    // Made absolute because a test may change to another folder before it starts the binary, where
    // a relative path would lead nowhere.
    binary_ = fs::absolute(binary).string();
  }

  /// Runs `prefix binary arguments` in a shell; standard error is kept apart from standard output.
  Outcome Run(const std::string& arguments, const std::string& prefix = "", const std::string& binary = "") const {
    const fs::path errFile = dir_ / "stderr.txt";
    // The prefix goes in front unquoted, so it can hold environment settings or a "cd / &&". The
    // program and the error file are in single quotes, which keeps spaces in their paths intact.
    // Run("--help") becomes '/b/pedalrush' --help 2>'/t/stderr.txt'. The file is overwritten by
    // each run, so err holds the text of one run.
    const std::string command =
        prefix + " '" + (binary.empty() ? binary_ : binary) + "' " + arguments + " 2>'" + errFile.string() + "'";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    // fgets takes at most 511 characters at a time, so a longer line arrives in pieces and is
    // joined again here. Reading to the end first lets the program finish writing before the pipe
    // is closed.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) outcome.out += buffer.data();
    // pclose waits for the command to end and returns a packed wait status, from which WEXITSTATUS
    // takes the exit code. The error file is opened after this, when the program has written it in
    // full.
    outcome.status = WEXITSTATUS(::pclose(pipe));
    std::ifstream in(errFile);
    outcome.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return outcome;
  }

  std::string binary_;
  test_support::TempFolder folder_{"cli"};
  const fs::path& dir_ = folder_.Path();
};

// Counts newlines, so a last line without one is not counted: "a" gives 0 and "a\n" gives 1. An
// expected count of 1 therefore also asks that the message end its line.
int Lines(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST_F(CommandLineTest, EveryBadArgumentGetsOneLineNamingOptionValueAndWhatIsAllowedAndStatus2) {
  // A plain file standing where a folder is wanted: the cases below give it as the data folder
  // itself and as the parent of one.
  std::ofstream(dir_ / "afile") << "x";
  const std::string file = (dir_ / "afile").string();
  struct Case {
    std::string arguments;
    std::string mustSay;  // the option and the value
    std::string allowed;
  };
  // The numeric cases cover values just outside a range, such as 0 where 1 is the least, and text
  // that is no number of the wanted kind, such as 2.5 for a whole number or nan.
  const Case cases[] = {
      {"--headless --frames 0", "--frames: '0'", "1 or more"},
      {"--headless --frames -5", "--frames: '-5'", "1 or more"},
      {"--headless --frames abc", "--frames: 'abc'", "1 or more"},
      {"--headless --frames 2.5", "--frames: '2.5'", "whole number"},
      {"--headless --autoplay 0", "--autoplay: '0'", "1 or more"},
      {"--headless --seed -1", "--seed: '-1'", "0 to 4294967295"},
      {"--headless --seed 99999999999", "--seed: '99999999999'", "0 to 4294967295"},
      {"--headless --frame-dt 5", "--frame-dt: '5'", "0.001 to 0.25"},
      {"--headless --frame-dt nan", "--frame-dt: 'nan'", "0.001 to 0.25"},
      {"--headless --screenshot-frame 0", "--screenshot-frame: '0'", "1 or more"},
      {"--headless --frame-pause -1", "--frame-pause: '-1'", "0 to 10000"},
      {"--window 3x3", "--window: '3x3'", "64 to 16384"},
      {"--window big", "--window: 'big'", "WxH"},
      {"analytics --last x", "--last: 'x'", "0 or more"},
      {"--headless --frames", "--frames", "expected a value"},
      {"--headless --bogus", "--bogus", "not expected"},
      {"--headless --data-dir '" + file + "'", "--data-dir: '" + file + "'", "a folder"},
      {"--headless --data-dir '" + file + "/sub'", "--data-dir: '" + file + "/sub'", "Not a directory"},
      {"analytics --data-dir '" + file + "'", "--data-dir: '" + file + "'", "a folder"},
      {"--headless --screenshot shot.png", "--screenshot", "--headless"},
      {"--screenshot shot.png", "--screenshot", "no display"},
      {"--headless --script '" + (dir_ / "missing.txt").string() + "'", "missing.txt'", "No such file or directory"},
      {"--headless --script '" + dir_.string() + "'", "--script", "folder"},
      {"--headless --settings '" + (dir_ / "nothing.json").string() + "'", "--settings: cannot open", "No such file"},
      {"config check '" + (dir_ / "nothing.json").string() + "'", "config check: cannot open", "No such file"},
      {"--headless --autoplay 2 --script -", "--script, --autoplay", "give one"},
      {"config", "config", "check FILE"},
      {"config check", "config check", "FILE"},
      {"analytics --backend nobody", "'nobody'", "firebase, appmatrica or ga"},
  };
  // The display variables are removed from the environment so that a screenshot without --headless
  // is refused for want of a display even when the tests run on a desktop.
  for (const auto& c : cases) {
    // A run that started anyway would keep its progress under XDG_DATA_HOME.
    const Outcome outcome =
        Run(c.arguments, "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='" + (dir_ / "xdg").string() + "'");
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(Lines(outcome.err), 1) << outcome.err;
    EXPECT_NE(outcome.err.find(c.mustSay), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find(c.allowed), std::string::npos) << outcome.err;
    // An option without an upper limit is to say "1 or more", not to print a bound hundreds of
    // digits long.
    EXPECT_EQ(outcome.err.find("17976931348623157"), std::string::npos) << "no 300-digit limits";
  }
  // Checked once after the loop: the folder would still be there if one of the runs above had made
  // it.
  EXPECT_FALSE(fs::exists(dir_ / "xdg")) << "a refused command line starts no game";
}

TEST_F(CommandLineTest, HelpListsEveryToolAndEachToolHasItsOwn) {
  const Outcome help = Run("--help");
  EXPECT_EQ(help.status, 0);
  // Samples of the text, not the whole of it: options of the game, the two tools and the list of
  // exit statuses.
  for (const char* word : {"--headless", "--verbose", "--list-objects", "--frame-pause", "config check FILE",
                           "pedalrush analytics", "Exit status", "2 the command line"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word << " missing from:\n" << help.out;
  }
  struct Case {
    std::string arguments;
    std::string usage;
  };
  const Case tools[] = {
      {"config --help", "Usage: pedalrush config"},
      {"config check --help", "Usage: pedalrush config check"},
      {"analytics --help", "Usage: pedalrush analytics"},
  };
  for (const auto& tool : tools) {
    const Outcome outcome = Run(tool.arguments);
    EXPECT_EQ(outcome.status, 0) << tool.arguments;
    EXPECT_NE(outcome.out.find(tool.usage), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("--headless"), std::string::npos) << "a tool's help is its own:\n" << outcome.out;
  }
}

TEST_F(CommandLineTest, NotesGoToStandardErrorOnlyWhenVerbose) {
  // Two frames let the game end by itself. The quiet and the verbose run differ in the one added
  // flag, so the note on standard error must come from it.
  const std::string run = "--headless --frames 2 --data-dir '" + (dir_ / "data").string() + "'";
  const Outcome quiet = Run(run);
  EXPECT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
  const Outcome verbose = Run(run + " --verbose");
  EXPECT_EQ(verbose.status, 0) << verbose.err;
  EXPECT_NE(verbose.err.find("content from "), std::string::npos) << verbose.err;
}

TEST_F(CommandLineTest, TheScriptingGuideListsTheStoreKeysAndObjectsTheGamePrints) {
  const Outcome listing = Run("--list-objects --data-dir '" + (dir_ / "data").string() + "'");
  ASSERT_EQ(listing.status, 0) << listing.err;
  // These samples are looked for first, so that an empty listing cannot pass by matching an empty
  // section in the guide.
  for (const char* expected : {"| `MissionNoToShow` |", "plus one", "| `levelNoTxt` | text |", "| `figure` | end-field figure |",
                               "| `glassShards` | debris |", "| `bonnet` | car part |"}) {
    EXPECT_NE(listing.out.find(expected), std::string::npos) << expected << " missing from:\n" << listing.out;
  }
  std::ifstream in("docs/scripting.md");
  ASSERT_TRUE(in) << "run from the source folder";
  const std::string guide{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The newline belongs to the marker, so the text taken from the guide starts at the first
  // character of the next line, just as the listing does.
  const std::string begin = "<!-- pedalrush --list-objects: begin -->\n";
  const auto from = guide.find(begin);
  const auto to = guide.find("<!-- pedalrush --list-objects: end -->");
  // Both markers must be there before their positions are used in the subtraction below, since
  // npos would turn it into a meaningless length.
  ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << "docs/scripting.md lost its markers";
  // Compares the text between the markers character by character. The first marker is 41
  // characters long, so with from at 100 and to at 500 the section starts at 141 and is 359 long.
  EXPECT_EQ(guide.substr(from + begin.size(), to - from - begin.size()), listing.out)
      << "docs/scripting.md is stale: run scripts/update-scripting-doc";
}

TEST_F(CommandLineTest, AnInstalledGameAndABuildTreeFindTheirContentFromAnyWorkingFolder) {
  // The binary sits at BUILD/src/app/pedalrush.
  const fs::path buildDir = fs::path(binary_).parent_path().parent_path().parent_path();
  // Three steps up from /w/build/src/app/pedalrush give /w/build. The cache file confirms that
  // this is a build tree before cmake is asked to install from it.
  ASSERT_TRUE(fs::exists(buildDir / "CMakeCache.txt")) << buildDir;
  const fs::path prefix = dir_ / "prefix";
  // Installs into the temporary folder, so the test leaves the system's own folders alone and the
  // copy goes away with the fixture.
  ASSERT_EQ(std::system(("cmake --install '" + buildDir.string() + "' --prefix '" + prefix.string() +
                         "' > /dev/null")
                            .c_str()),
            0);
  // From a folder with no content anywhere above it and no setting.
  const std::string elsewhere = "cd / && env -u PEDALRUSH_CONTENT_DIR -u PEDALRUSH_SOURCE_DIR";
  const std::string run = "--headless --frames 2 --verbose --data-dir '" + (dir_ / "data").string() + "'";
  const Outcome installed = Run(run, elsewhere, (prefix / "bin" / "pedalrush").string());
  EXPECT_EQ(installed.status, 0) << installed.err;
  // The installed program must name the content under its own prefix. Finding the build tree's
  // content instead would still start the game, so the status alone would not show the mistake.
  EXPECT_NE(installed.err.find("content from " + (prefix / "share" / "pedalrush").string()), std::string::npos)
      << installed.err;
  const Outcome built = Run(run, elsewhere);
  EXPECT_EQ(built.status, 0) << built.err;
  // For the build tree it is enough that content was found when started from the root folder;
  // which folder it came from is not pinned.
  EXPECT_NE(built.err.find("content from "), std::string::npos) << built.err;
}

}  // namespace
