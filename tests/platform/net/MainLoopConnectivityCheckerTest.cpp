// The browser page's connectivity check, run natively: its requests go out only from
// main-loop steps, one at a time, and their answers arrive later on the main thread, the
// way the page's fetch delivers them (the fake client holds them until the test lets go).
#include "platform/net/MainLoopConnectivityChecker.h"

#include <gtest/gtest.h>

#include "engine/core/MainLoopTasks.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/analytics/FakeHttpClient.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using analytics_test::FakeHttpClient;

class MainLoopConnectivityCheckerTest : public testing::Test {
 protected:
  std::unique_ptr<MainLoopConnectivityChecker> Checker(std::string url = {}) {
    ConnectivitySettings settings{
        .url = std::move(url), .expectedStatus = 204, .expectedBody = {}, .timeout = 1000ms, .interval = 0ms};
    return std::make_unique<MainLoopConnectivityChecker>(
        settings, http, queue, HostNetwork{.online = [this] { return online; }, .ownAddress = "http://127.0.0.1:8000/pedalrush.html"});
  }
  /// One frame as the engine runs it: what was posted to the main thread, then the tasks.
  void Frame() {
    queue.Drain();
    engine::MainLoopTasks::RunOnce();
  }

  engine::MainThreadQueue queue;
  FakeHttpClient http{{FakeHttpClient::Accepted()}};
  bool online = true;
};

TEST_F(MainLoopConnectivityCheckerTest, ChecksThePageOwnAddressFromFramesOneRequestAtATime) {
  auto checker = Checker();
  http.HoldAnswers();
  Frame();
  EXPECT_TRUE(http.Requests().empty()) << "nothing is checked before checking starts";
  checker->StartContinuousChecking(false);
  Frame();
  Frame();
  ASSERT_EQ(http.Requests().size(), 1u);
  EXPECT_EQ(http.Requests()[0].url, "http://127.0.0.1:8000/pedalrush.html");

  http.ReleaseAnswers();
  EXPECT_EQ(checker->Status(), NetStatus::PendingCheck) << "an answer reaches the game in a frame";
  Frame();
  EXPECT_EQ(checker->Status(), NetStatus::Connected) << "the page's own address answers 200";
  EXPECT_EQ(checker->Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(MainLoopConnectivityCheckerTest, ANamedCheckUrlKeepsItsExpectedAnswer) {
  auto checker = Checker("https://check.test/generate_204");
  checker->StartContinuousChecking(false);
  Frame();
  Frame();
  ASSERT_FALSE(http.Requests().empty());
  EXPECT_EQ(http.Requests()[0].url, "https://check.test/generate_204");
  EXPECT_EQ(checker->Status(), NetStatus::WalledGarden) << "200 where 204 is expected: a login page in the way";
}

TEST_F(MainLoopConnectivityCheckerTest, OfflineSendsNothingAndSaysSo) {
  online = false;
  auto checker = Checker();
  checker->StartContinuousChecking(false);
  Frame();
  Frame();
  EXPECT_TRUE(http.Requests().empty());
  EXPECT_EQ(checker->Status(), NetStatus::NoDNSConnection);
  EXPECT_EQ(checker->Reachability(), NetworkReachability::NotReachable);

  online = true;
  Frame();
  Frame();
  EXPECT_EQ(checker->Status(), NetStatus::Connected) << "checking goes on once the page is online again";
}

TEST_F(MainLoopConnectivityCheckerTest, AnAnswerInFlightWhenTheConnectionIsTakenAwayOrTheCheckerGoesIsDropped) {
  auto checker = Checker();
  http.HoldAnswers();
  checker->StartContinuousChecking(false);
  Frame();
  checker->SetConnectionTakenAway(true);
  http.ReleaseAnswers();  // the earlier check's 200
  Frame();
  Frame();
  EXPECT_EQ(checker->Status(), NetStatus::NoDNSConnection);
  EXPECT_EQ(http.Requests().size(), 1u) << "no checks while the connection is taken away";

  checker->SetConnectionTakenAway(false);
  http.HoldAnswers();
  Frame();
  ASSERT_EQ(http.Requests().size(), 2u);
  checker.reset();
  http.ReleaseAnswers();  // must not reach the destroyed checker
  Frame();
}

}  // namespace
}  // namespace platform
