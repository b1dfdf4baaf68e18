// A script plays the same in a window as headless: its screenshot lines take pictures of
// the scene as it stands and never advance the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The pedal tapped in a rhythm over a few seconds of driving, with readings in between.
std::string TappingScript(bool withScreenshots) {
  std::ostringstream s;
  s << "until scene == \"GamePlay laid-out\" within 10\nwait 0.1\n";
  for (int tap = 0; tap < 6; ++tap) {
    s << "pedal down\nwait 0.45\n";
    if (withScreenshots) s << "screenshot shot" << tap << ".png\n";
    s << "pedal up\nwait 0.2\n";
    if (withScreenshots) s << "screenshot shot" << tap << "b.png\n";
  }
  s << "print car\n";
  return s.str();
}

struct Played {
  int status = -1;
  std::string car;  // the last line of the output: the car's pose and speed
  std::vector<std::string> shots;
  long frames = 0;
};

Played Play(const std::string& script, bool inWindow, const fs::path& dataDir) {
  app::AppOptions options;
  options.headless = !inWindow;
  options.dataDir = dataDir.string();
  options.seed = 7;
  app::GameSession session(options);
  session.Boot();
  Played played;
  if (inWindow) {
    // A window's frame step and picture taking, without a display: the frame is the
    // headless one and a picture is only noted.
    session.SetFrameStep([&session] { session.Engine().Tick(session.Options().frameDt); });
    session.SetScreenshotTaker([&played](const std::string& path) {
      played.shots.push_back(path);
      return true;
    });
  }
  std::ostringstream out, err;
  app::ScriptRunner runner(session, out, err);
  app::AddAllCommands(runner);
  std::istringstream in(script);
  played.status = runner.Run(in);
  played.frames = static_cast<long>(session.Engine().time.frameCount);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("car ", 0) == 0) played.car = line;
  }
  return played;
}

TEST(ScreenshotScriptTest, ScreenshotLinesDoNotChangeHowTheScriptPlays) {
  const test_support::TempFolder folder("shots");
  const fs::path& base = folder.Path();
  const Played headless = Play(TappingScript(false), false, base / "headless");
  const Played window = Play(TappingScript(true), true, base / "window");
  ASSERT_EQ(headless.status, 0);
  ASSERT_EQ(window.status, 0);
  EXPECT_EQ(window.shots.size(), 12u);
  EXPECT_EQ(window.frames, headless.frames);
  ASSERT_FALSE(headless.car.empty());
  EXPECT_EQ(window.car, headless.car);
}

TEST(ScreenshotScriptTest, AFailedPictureStopsTheScriptWithoutAdvancingIt) {
  app::AppOptions options;
  options.headless = false;
  const test_support::TempFolder folder("shotfail");
  options.dataDir = (folder.Path() / "data").string();
  app::GameSession session(options);
  session.Boot();
  session.SetFrameStep([&session] { session.Engine().Tick(session.Options().frameDt); });
  session.SetScreenshotTaker([](const std::string&) { return false; });
  std::ostringstream out, err;
  app::ScriptRunner runner(session, out, err);
  app::AddAllCommands(runner);
  std::istringstream start("until scene == \"GamePlay laid-out\" within 10\n");
  ASSERT_EQ(runner.Run(start), 0) << err.str();
  const auto before = session.Engine().time.frameCount;
  std::istringstream in("screenshot /nowhere/x.png\nprint scene\n");
  EXPECT_EQ(runner.Run(in), 2);
  EXPECT_EQ(err.str(), "script:1: screenshot: could not save '/nowhere/x.png'\n");
  EXPECT_EQ(session.Engine().time.frameCount, before);
  EXPECT_EQ(out.str(), "") << "nothing after the failing line runs";
}

}  // namespace
