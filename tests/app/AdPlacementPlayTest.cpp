// Whole missions with the ad placements in play: the real game scenes and content,
// headless, a mediation network that shows what it is asked and reports a video earned
// only when the test says the player watched it to the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "../game/ads/RecordingMediationSdk.h"
#include "../platform/net/TestHttpServer.h"
#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "game/mission/GameComplete.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The result screen's videos, shown by the mediation network, and the result screen's strip
// served by the first network at the bottom; the gameplay strip is off.
constexpr const char* kDocument = R"({
  "Banner": {"GamePlay_Banner": {"AdStatus": false},
             "GameComplete_Banner": {"AdStatus": true, "AdType": "Admob", "AdSize": "Banner", "BannerPosition": "BottomCenter"}},
  "Rewarded": {"MissionComplete2xReward_Rewarded": {"AdStatus": true, "AdType": "MAX"}},
  "AdIds": {"MaxIds": {"MaxRewardedId": "rewarded-unit"}}
})";

// Plays missions in headless game sessions and checks what the answers given to ads and to the
// consent form lead to: the cash in the store and the lines the events command prints. Each
// fixture drives its sessions with text scripts whose status must be 0, then reads the printed
// output. AdPlacementPlay keeps one session for a whole test, so a later script goes on where the
// last one stopped. ServedPlacements starts a new session for each run over one shared data
// folder, so what a run stored is what the next begins with. ConsentToOutbox plays one session per
// answer.
class AdPlacementPlay : public ::testing::Test {
 protected:
  AdPlacementPlay() {
    // The temporary stream closes at the end of this statement, so the document is complete on
    // disk before the config command names it.
    std::ofstream(dir_ / "placements.json") << kDocument;
    app::AppOptions options;
    options.headless = true;
    options.seed = 3;
    options.dataDir = (dir_ / "data").string();
    session_ = std::make_unique<app::GameSession>(options);
    // The recording network goes in before Boot, so whatever Boot starts finds it among the
    // services. The session gets a bare pointer and the fixture stays the owner.
    session_->Engine().services.Provide<platform::MediationSdk>(&network);
    session_->Boot();
    runner_ = std::make_unique<app::ScriptRunner>(*session_, out, err);
    app::AddAllCommands(*runner_);
  }
  // The runner was built on *session_, so it goes first. Both end here, while the network, the
  // streams and the temporary folder they use still exist.
  ~AdPlacementPlay() override {
    runner_.reset();
    session_.reset();
  }

  // The runner's status comes back to the caller, 0 when the script went through. Output piles up
  // in out and err across calls, so a method that parses a reply empties out first.
  int Run(const std::string& lines) {
    std::istringstream script(lines);
    return runner_->Run(script);
  }
  /// Wins the first mission and waits for the reward offer.
  void WinFirstMission() {
    // The document is loaded once the first mission is already laid out, so the mission after it
    // is the first to be laid out under its placements. ASSERT_EQ returns from the function it
    // stands in, which is why this helper returns void.
    ASSERT_EQ(Run("until scene == \"GamePlay laid-out\" within 10\nwait 0.1\nconfig " + (dir_ / "placements.json").string() +
                  "\npedal down\nuntil scene == \"GamePlay finished\" within 120\n"
                  "until usable GameCompleteScreen/doubleRewardBtn == true within 30\nwait 1\n"),
              0)
        << err.str();
  }
  // Looks the screen up afresh on each call, so no test keeps a reference past the screen's end. A
  // missing screen throws, because a function that returns a reference cannot use ASSERT; the test
  // framework reports the exception as a failure.
  game::GameComplete& ResultScreen() {
    auto* screen = session_->Engine().Find("GameCompleteScreen");
    auto* complete = screen ? screen->GetComponent<game::GameComplete>() : nullptr;
    if (!complete) throw std::runtime_error("no result screen");
    return *complete;
  }
  // Empties out so that the reply starts at position 0, then skips the 11 characters of its label:
  // "store Cash 150" gives 150. stoi stops at the newline.
  int Cash() {
    out.str("");
    EXPECT_EQ(Run("print store Cash\n"), 0) << err.str();
    return std::stoi(out.str().substr(std::string("store Cash ").size()));
  }
  std::string Events() {
    out.str("");
    EXPECT_EQ(Run("events\n"), 0) << err.str();
    return out.str();
  }

  placement_test::RecordingMediationSdk network;
  std::ostringstream out, err;

 private:
  // Declared before dir_, which refers to the path inside it, and before session_, so the folder
  // is removed after the session has ended.
  test_support::TempFolder folder_{"adplay"};
  const fs::path& dir_ = folder_.Path();
  std::unique_ptr<app::GameSession> session_;
  std::unique_ptr<app::ScriptRunner> runner_;
};

TEST_F(AdPlacementPlay, AWatchedDoubleRewardPaysTheMultipliedRewardOnce) {
  WinFirstMission();
  // Read while the offer is still up and before either payout, so the final sum can count the
  // whole reward. With 50 in the store, a reward of 100 and a factor of 3, the end must be 350;
  // paying both reports would give 650.
  const int before = Cash();
  const int plain = ResultScreen().missionReward;
  // A reward of 0 would make the final sum hold whatever the factor was and however often it was
  // paid.
  ASSERT_GT(plain, 0);
  ASSERT_EQ(Run("click GameCompleteScreen/doubleRewardBtn\n"), 0) << err.str();
  ASSERT_EQ(network.calls.back(), "show-rewarded rewarded-unit");
  // Read after the click, when the choice on the bar has been made. It must be at least 2, since
  // with a factor of 1 the multiplied payout could not be told from the plain one.
  const int factor = ResultScreen().rewardMultiplyFactor;
  ASSERT_GE(factor, 2) << "the bar was past its first segment";
  network.EarnReward("rewarded-unit");
  network.EarnReward("rewarded-unit");  // a network that reports twice
  network.CloseRewarded("rewarded-unit");
  // The next mission's label shows that the result screen has been left, so the cash is compared
  // after the payout.
  ASSERT_EQ(Run("until text levelNoTxt == \"MISSION 2\" within 30\n"), 0) << err.str();
  EXPECT_EQ(Cash(), before + plain * factor);

  const std::string events = Events();
  EXPECT_NE(events.find("{\"Admob_Banner\":\"GameComplete_Banner\"}"), std::string::npos) << events;
  EXPECT_NE(events.find("{\"Max_Rewarded\":\"MissionComplete2xReward_Rewarded\"}"), std::string::npos) << events;
  // The mission after the document: its gameplay strip is off.
  const auto second = events.rfind("Start_Level_1");
  // Must stop the test here: a search that begins at npos finds nothing, and the check below would
  // then pass without looking at a single event.
  ASSERT_NE(second, std::string::npos) << events;
  EXPECT_EQ(events.find("GamePlay_Banner", second), std::string::npos) << events;
}

TEST_F(AdPlacementPlay, ASkippedDoubleRewardPaysNothingMoreThanThePlainReward) {
  WinFirstMission();
  const int before = Cash();
  const int plain = ResultScreen().missionReward;
  ASSERT_EQ(Run("click GameCompleteScreen/doubleRewardBtn\n"), 0) << err.str();
  network.CloseRewarded("rewarded-unit");  // skipped before its end: no reward reported
  // One second after the skip the label must still say mission 1: closing the video early leaves
  // the player on the result screen, and the noThanksBtn click is what moves on with the plain
  // reward.
  ASSERT_EQ(Run("wait 1\nexpect text levelNoTxt == \"MISSION 1\"\nclick GameCompleteScreen/noThanksBtn\n"
                "until text levelNoTxt == \"MISSION 2\" within 30\n"),
            0)
      << err.str();
  network.EarnReward("rewarded-unit");  // a late report after the screen is gone pays nothing
  // Gives the late report half a second of play to have an effect before the cash is read.
  ASSERT_EQ(Run("wait 0.5\n"), 0);
  EXPECT_EQ(Cash(), before + plain);
}

}  // namespace

namespace {

// A configuration server on 127.0.0.1 whose document the test switches between runs.
class ServedPlacements : public ::testing::Test {
 protected:
  ServedPlacements() {
    // The route is set before the server starts. The document is sent as a string inside the outer
    // object, so its quotes arrive escaped: {"RemoteJsonValues":"{\"Banner\":...}"}. The lock
    // keeps a request from reading the text while Serve replaces it.
    server_.Routes().Get("/config", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      response.set_content(nlohmann::json{{"RemoteJsonValues", document_}}.dump(), "application/json");
    });
    server_.Start();
  }
  // Stops the server before the members go: the handler uses mutex_ and document_, which are
  // declared after server_ and so are destroyed before it.
  ~ServedPlacements() override { server_.Stop(); }

  void Serve(bool gameplayBannerOn) {
    std::lock_guard lock(mutex_);
    document_ = std::string(R"({"Banner":{"GamePlay_Banner":{"AdStatus":)") + (gameplayBannerOn ? "true" : "false") +
                R"(,"AdType":"Admob","BannerPosition":"BottomCenter"}}})";
  }
  /// A run that fetches the served document (and keeps it for the next start).
  void FetchingRun(bool served) { Run(server_.Url("/config"), "until config Banner.GamePlay_Banner.AdStatus == " +
                                                                    std::string(served ? "true" : "false") + " within 60\n"); }
  /// The next run, with the server out of reach: whether its first mission asked for the
  /// gameplay strip.
  bool NextRunAskedForTheGameplayBanner() {
    // The address is one where no configuration is served, so the run has to work from what the
    // data folder holds. The empty second argument ends the script right after the events are
    // listed.
    return Run("http://127.0.0.1:1/config", "").find("{\"Admob_Banner\":\"GamePlay_Banner\"}") != std::string::npos;
  }

 private:
  // Builds a whole session and tears it down again on return, the runner before the session it
  // refers to. The events are listed before the lines in more run, so they show what the first
  // mission asked for at its start.
  std::string Run(const std::string& url, const std::string& more) {
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dataDir_.string();
    options.configUrl = url;
    app::GameSession session(options);
    session.Boot();
    std::ostringstream out, err;
    app::ScriptRunner runner(session, out, err);
    app::AddAllCommands(runner);
    std::istringstream script("until scene == \"GamePlay laid-out\" within 10\nwait 0.1\nevents\n" + more);
    EXPECT_EQ(runner.Run(script), 0) << err.str();
    return out.str();
  }

  platform::test::TestHttpServer server_;
  test_support::TempFolder folder_{"served"};
  // Not made yet: the first run makes it, as a first start does.
  const fs::path dataDir_ = folder_.Path() / "data";
  std::mutex mutex_;
  std::string document_;
};

TEST_F(ServedPlacements, SwitchingAPlacementOnOrOffShowsInTheNextRun) {
  // The data folder is kept through the loop, so the passes cover a first start with the strip
  // off, then a switch from off to on, then one from on to off.
  for (bool on : {false, true, false}) {
    Serve(on);
    FetchingRun(on);
    EXPECT_EQ(NextRunAskedForTheGameplayBanner(), on) << "served " << (on ? "on" : "off");
  }
}

}  // namespace

namespace {

// One answer to the consent form: the script line that gives it, and the exact JSON text expected
// in the event line of each of the two receivers.
struct ConsentCase {
  const char* command;
  const char* mainSdk;
  const char* attribution;
};

class ConsentToOutbox : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(ConsentToOutbox, EachAnswerIsRecordedExactlyAsChosen) {
  const test_support::TempFolder folder("consent");
  const fs::path& dir = folder.Path();
  std::ofstream(dir / "settings.json") << R"({"consent": {"region": "eea"}})";
  app::AppOptions options;
  options.headless = true;
  options.dataDir = (dir / "data").string();
  options.settingsFile = (dir / "settings.json").string();
  std::string recorded;
  {
    app::GameSession session(options);
    session.Boot();
    std::ostringstream out, err;
    app::ScriptRunner runner(session, out, err);
    app::AddAllCommands(runner);
    // The answer is given once the form is open with both choices still off, so a value recorded
    // as granted comes from the command and not from the starting state.
    std::istringstream script(std::string("until consent == \"required form-open personalisation off userdata off\" within 5\n") +
                              GetParam().command + "\nwait 0.5\nevents\n");
    ASSERT_EQ(runner.Run(script), 0) << err.str();
    recorded = out.str();
  }
  // The tabs before the JSON and the newline after it pin the whole field, so an extra or missing
  // key fails as well as a wrong value.
  EXPECT_NE(recorded.find(std::string("firebase\tSetConsent\t") + GetParam().mainSdk + "\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find(std::string("attribution\tthird_party_sharing\t") + GetParam().attribution + "\n"),
            std::string::npos)
      << recorded;
}

// The third answer is the one that tells the two choices apart: personalisation off with user data
// on must give "0" and "1". Swapping them would go unnoticed in the first two, where both have the
// same value.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentToOutbox,
    ::testing::Values(
        ConsentCase{"consent accept",
                    R"({"analytics_storage":"granted","ad_storage":"granted","ad_user_data":"granted","ad_personalization":"granted"})",
                    R"({"google_dma":{"eea":"1","ad_personalization":"1","ad_user_data":"1"}})"},
        ConsentCase{"consent reject",
                    R"({"analytics_storage":"denied","ad_storage":"denied","ad_user_data":"denied","ad_personalization":"denied"})",
                    R"({"google_dma":{"eea":"1","ad_personalization":"0","ad_user_data":"0"}})"},
        ConsentCase{"consent choose personalisation off userdata on",
                    R"({"analytics_storage":"granted","ad_storage":"granted","ad_user_data":"granted","ad_personalization":"denied"})",
                    R"({"google_dma":{"eea":"1","ad_personalization":"0","ad_user_data":"1"}})"}));

}  // namespace
