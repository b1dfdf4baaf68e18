// The garage and the upgrade offer as QA scripts drive them: taps and a finger drag on the
// car list.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct ScriptResult {
  int status = 0;
  std::string out, err;
};

// Plays `text` in a new headless session on `dir`. The inner block destroys the session before the
// result is returned, so the next call on the same folder starts from the data this one left
// there.
ScriptResult RunIn(const fs::path& dir, const std::string& text) {
  ScriptResult result;
  {
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dir.string();
    app::GameSession session(options);
    session.Boot();
    std::ostringstream out, err;
    app::ScriptRunner runner(session, out, err);
    app::AddAllCommands(runner);
    std::istringstream script(text);
    result.status = runner.Run(script);
    result.out = out.str();
    result.err = err.str();
  }
  return result;
}

/// Runs `seed` (the progress is read when the game starts), then `text` in a new run.
ScriptResult RunScript(const std::string& label, const std::string& seed, const std::string& text) {
  const test_support::TempFolder folder("menus-" + label);
  const fs::path dir = folder.Path() / "data";
  // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
  // returns void; after a failed seed the second run still goes ahead.
  const ScriptResult seeded = RunIn(dir, "wait 0.1\n" + seed);
  EXPECT_EQ(seeded.status, 0) << seeded.err;
  return RunIn(dir, "until scene == \"GamePlay laid-out\" within 10\nwait 0.1\n" + text);
}


TEST(MenuScript, TheGaragesCoinPurchaseAndADragAsAPlayerSeesThem) {
  // The price is 1500 and the cash must exceed it: with 1500 the click changes nothing, with 1501
  // the car is bought and 1 coin is left. Buying does not select, so SelectedCar stays 0. Captions
  // count from 1 and cards from 0, so carCard2 shows "03".
  const ScriptResult r = RunScript("garage", "set store MissionNoToShow 3\nset store Cash 1500\n", R"(
click garageBtn
wait 0.5
click carBtn1
expect text priceTxt == "1500"
click unlockWithCoinsBtn
expect store Car1 == 0
expect store Cash == 1500
expect active LockedObj == true
click closeGarageBtn
set store Cash 1501
reload
wait 0.1
click garageBtn
click carBtn1
click unlockWithCoinsBtn
expect store Car1 == 1
expect store Cash == 1
expect text carGaragePanel/cashTxt == "1"
expect active OwnedObj == true
expect store SelectedCar == 0
drag carScroller -330
wait 1.5
expect text CarNoTxt == "02"
click carCard2
expect text CarNoTxt == "03"
click closeGarageBtn
expect active carGaragePanel == false
)");
  EXPECT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_NE(r.out.find("dragged carScroller -330\n"), std::string::npos) << r.out;
}

TEST(MenuScript, AnUpgradeIsPaidWithCoinsOnlyAbove500) {
  // With 499 coins the button offers the video, with 501 the coins. The click takes 500, leaving
  // 1, and the first of four steps fills the bar to 1 / 4 = 0.25.
  const ScriptResult r = RunScript("upgrade", "set store MissionNoToShow 1\nset store Cash 499\n", R"(
expect active engineUpgradeBtn/freeVideo == true
expect active engineUpgradeBtn/coinPack == false
set store Cash 501
reload
wait 0.1
expect active engineUpgradeBtn/coinPack == true
click engineUpgradeBtn
expect text engineUpgradeTxt == "1/4"
expect fill engineUpgradedBarFill == 0.25
expect store Cash == 1
)");
  EXPECT_EQ(r.status, 0) << r.err << r.out;
}

}  // namespace
