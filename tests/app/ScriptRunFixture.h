#pragma once
// A headless game session in a fresh data folder per test, and scripts run against it with
// their output, errors and exit status kept apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "support/TempFolder.h"

namespace app_test {

struct ScriptRun {
  int status = -1;
  std::string out;
  std::string err;
};

class ScriptRunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Not made yet: the session makes its data folder as a first start does.
    dataDir_ = folder_.Path() / "data";
    options_.headless = true;
    options_.dataDir = dataDir_.string();
  }

  /// Runs `script` on a session that is already going.
  ScriptRun Run(app::GameSession& session, const std::string& script) {
    std::ostringstream out, err;
    app::ScriptRunner runner(session, out, err);
    app::AddAllCommands(runner);
    std::istringstream in(script);
    ScriptRun run;
    run.status = runner.Run(in);
    run.out = out.str();
    run.err = err.str();
    return run;
  }
  /// Runs `script` on a new session, booted from the stored progress.
  ScriptRun Run(const std::string& script) {
    app::GameSession session(options_);
    session.Boot();
    return Run(session, script);
  }

  test_support::TempFolder folder_{"script"};
  std::filesystem::path dataDir_;
  app::AppOptions options_;
};

}  // namespace app_test
