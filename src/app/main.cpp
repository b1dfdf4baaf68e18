// pedalrush: the game in a window, headless for tests and bots, or as a scripted run.
#include <cstdlib>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <fstream>
#include <iostream>

#include "app/AnalyticsReportCommand.h"
#include "app/AppOptions.h"
#include "app/AutoplayBot.h"
#include "app/ConfigCheckCommand.h"
#include "app/GameSession.h"
#include "app/ObjectListCommand.h"
#include "app/OptionValues.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "app/WindowRun.h"
#include "engine/core/Log.h"

namespace {

int RunHeadless(app::GameSession& session) {
  const long frames = session.Options().frames.value_or(600);
  session.Boot();
  for (long i = 0; i < frames; ++i) session.StepFrame();
  auto& engine = session.Engine();
  std::cout << "ran " << frames << " frames (" << engine.time.time << " s of game time), scene "
            << engine.scenes.ActiveSceneName() << "\n";
  return 0;
}

/// Opens the script file (checked readable with the options); on failure says why.
bool OpenScript(const std::string& path, std::ifstream& file) {
  file.open(path);
  if (file) return true;
  std::cerr << "pedalrush: --script: cannot open '" << path << "': " << app::UnreadableReason(path) << "\n";
  return false;
}

// In the page a finished script ends the program for real, so the page hears the exit status
// (a QA run in a browser waits for it); natively returning from main does that.
int Finished(int exitCode) {
#ifdef __EMSCRIPTEN__
  std::cout.flush();
  emscripten_force_exit(exitCode);
#endif
  return exitCode;
}

int RunScript(app::GameSession& session, std::ifstream& file) {
  const std::string& path = session.Options().script;
  const auto run = [&] {
    session.Boot();
    app::ScriptRunner runner(session, std::cout, std::cerr);
    app::AddAllCommands(runner);
    return runner.Run(path == "-" ? std::cin : file);
  };
  // Without --headless (and with a display) the script plays in a window, so it can take screenshots.
  if (!session.Options().headless) return app::RunScriptInWindow(session, run);
  return run();
}

bool HasDisplay() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#endif
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<int> exitCode;
  app::AppOptions options = app::ParseOptions(argc, argv, exitCode);
  if (exitCode) return *exitCode;
  engine::log::SetVerbose(options.verbose);
  if (options.listObjects) options.headless = true;  // a listing needs no window
  try {
    if (!options.configCheckFile.empty()) return app::RunConfigCheck(options);
    if (options.analyticsCommand) return app::RunAnalyticsReport(options);
    if (!options.headless && !HasDisplay()) {
      if (!options.screenshot.empty()) {
        std::cerr << "pedalrush: --screenshot: needs a window, and no display was found (DISPLAY is not set)\n";
        return app::kUsageExitStatus;
      }
      engine::log::Info("no display found: running headless");
      options.headless = true;
    }
    // Before the session: a script that cannot be read must not start a game or touch the store.
    std::ifstream script;
    if (!options.script.empty() && options.script != "-" && !OpenScript(options.script, script)) {
      return app::kUsageExitStatus;
    }
    app::GameSession session(options);
    if (options.listObjects) return app::RunObjectList(session, std::cout);
    if (!options.script.empty()) return Finished(RunScript(session, script));
    if (options.autoplay) return app::AutoplayBot(session, *options.autoplay, std::cout).Run();
    if (!options.headless) return app::RunWindow(session);
    return RunHeadless(session);
  } catch (const std::exception& e) {
    std::cerr << "pedalrush: " << e.what() << "\n";
    return 1;
  }
}
