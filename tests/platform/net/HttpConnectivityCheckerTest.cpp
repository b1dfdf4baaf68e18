/*
 * Runs the HTTP connectivity checker against a local server and watches its status change. Checks
 * repeat at a short interval and their results reach the checker's status through the main-thread
 * queue, so the test thread plays the main thread by draining that queue until the wanted status
 * shows or time runs out. The fixture records each announced change with the thread it came on.
 * The last test covers the checker that assumes a connection and makes no requests.
 */
#include "platform/net/HttpConnectivityChecker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/TestHttpServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using test::TestHttpServer;

class HttpConnectivityCheckerTest : public testing::Test {
 protected:
  void SetUp() override {
    server.Routes().Get("/generate_204", [](const httplib::Request&, httplib::Response& response) {
      response.status = 204;
    });
    // What a hotel's login page in front of the internet answers to every address.
    server.Routes().Get("/portal", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<html><body>Sign in to continue</body></html>", "text/html");
    });
    server.Routes().Get("/text", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("online", "text/plain");
    });
    server.Start();
  }

  ConnectivitySettings Settings(std::string url) {
    // The short interval lets many checks fit into one test, while the timeout is long enough that
    // a slow machine does not turn an answer into a failure.
    return {.url = std::move(url), .expectedStatus = 204, .expectedBody = {}, .timeout = 2000ms, .interval = 20ms};
  }

  // The reachability callback always reports a local network, so a NotReachable seen in a test
  // must come from the checker itself. The listener is added before checking starts, so it misses
  // no change; it captures the fixture, which outlives the checkers that tests keep in locals.
  std::unique_ptr<HttpConnectivityChecker> Checker(ConnectivitySettings settings) {
    auto checker = std::make_unique<HttpConnectivityChecker>(std::move(settings), http, queue, [] {
      return NetworkReachability::ReachableViaLocalAreaNetwork;
    });
    checker->AddStatusChanged([this](NetStatus status) {
      heard.push_back(status);
      heardOn.push_back(std::this_thread::get_id());
    });
    return checker;
  }

  /// Drains the main-thread queue, as frames do, until `checker` reports `wanted`.
  bool DrainUntil(const ConnectivityChecker& checker, NetStatus wanted, std::chrono::milliseconds limit = 5000ms) {
    // Measured in real time, because the requests are real. A false result also serves as proof
    // that something did not happen, in the tests that pass a short limit.
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < giveUp) {
      // Drained before the status is read, since a finished check changes nothing until its posted
      // work has run.
      queue.Drain();
      if (checker.Status() == wanted) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  }

  TestHttpServer server;
  CurlHttpClient http;
  engine::MainThreadQueue queue;
  std::vector<NetStatus> heard;
  // Runs parallel to `heard`: one thread id for each status.
  std::vector<std::thread::id> heardOn;
};

TEST_F(HttpConnectivityCheckerTest, AServerThatAnswersAnswersWronglyOrIsDownGivesItsStatus) {
  struct Case {
    const char* what;
    std::string url;
    NetStatus expected;
  };
  const test::ClosedLoopbackPort closed;
  // Any answer other than the expected one means something is in the way, so the 404 for the
  // unrouted `/missing` counts as a walled garden just like the login page. Without an answer the
  // status is NoDNSConnection, whether the port is closed or the name fails; `.invalid` is a
  // reserved domain that never resolves.
  const Case cases[] = {
      {"answers as expected", server.Url("/generate_204"), NetStatus::Connected},
      {"answers with a login page", server.Url("/portal"), NetStatus::WalledGarden},
      {"answers with an error page", server.Url("/missing"), NetStatus::WalledGarden},
      {"nothing listens", closed.Url("/generate_204"), NetStatus::NoDNSConnection},
      {"the name does not resolve", "https://no-such-host.invalid/generate_204", NetStatus::NoDNSConnection},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The records belong to the fixture and would otherwise carry over from the previous case.
    // That case's checker is already gone, so it cannot add to them.
    heard.clear();
    heardOn.clear();
    auto checker = Checker(Settings(c.url));
    EXPECT_EQ(checker->Status(), NetStatus::PendingCheck);
    checker->StartContinuousChecking(true);
    ASSERT_TRUE(DrainUntil(*checker, c.expected)) << "still " << NetStatusName(checker->Status());
    EXPECT_EQ(checker->Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // Exactly one entry: the status went straight from pending to its final value with nothing
    // announced in between.
    ASSERT_EQ(heard, std::vector<NetStatus>{c.expected});
    EXPECT_EQ(heardOn.front(), std::this_thread::get_id()) << "status changes arrive on the main thread";
  }
}

TEST_F(HttpConnectivityCheckerTest, AnExpectedBodyMustMatchToCountAsConnected) {
  auto settings = Settings(server.Url("/text"));
  settings.expectedStatus = 200;
  settings.expectedBody = "online";
  auto checker = Checker(settings);
  checker->StartContinuousChecking(true);
  EXPECT_TRUE(DrainUntil(*checker, NetStatus::Connected));
  // The portal page also answers 200, so only the body can give it away. Changing the settings
  // here does not disturb the first checker, which was made from a copy.
  settings.url = server.Url("/portal");
  auto portal = Checker(settings);
  portal->StartContinuousChecking(true);
  EXPECT_TRUE(DrainUntil(*portal, NetStatus::WalledGarden));
}

TEST_F(HttpConnectivityCheckerTest, NothingIsAskedBeforeCheckingStarts) {
  auto checker = Checker(Settings(server.Url("/generate_204")));
  // 150 ms is more than seven intervals, long enough for a checker that started by itself to be
  // noticed.
  EXPECT_FALSE(DrainUntil(*checker, NetStatus::Connected, 150ms));
  EXPECT_TRUE(heard.empty());
}

TEST_F(HttpConnectivityCheckerTest, CheckingGoesOnAfterASuccessAndSeesTheServerGo) {
  auto checker = Checker(Settings(server.Url("/generate_204")));
  checker->StartContinuousChecking(true);
  ASSERT_TRUE(DrainUntil(*checker, NetStatus::Connected));
  // From here on the repeated checks find nobody listening; checking is not started again.
  server.Stop();
  EXPECT_TRUE(DrainUntil(*checker, NetStatus::NoDNSConnection));
  // Checks that confirm the current status are not announced, so the list holds the two changes
  // and no repeats.
  EXPECT_EQ(heard, (std::vector<NetStatus>{NetStatus::Connected, NetStatus::NoDNSConnection}));
}

TEST_F(HttpConnectivityCheckerTest, ATakenAwayConnectionStaysAwayUntilGivenBack) {
  auto checker = Checker(Settings(server.Url("/generate_204")));
  checker->StartContinuousChecking(true);
  ASSERT_TRUE(DrainUntil(*checker, NetStatus::Connected));
  checker->SetConnectionTakenAway(true);
  EXPECT_EQ(checker->Status(), NetStatus::Connected) << "the change arrives through the main-thread queue";
  ASSERT_TRUE(DrainUntil(*checker, NetStatus::NoDNSConnection));
  // The callback still claims a local network, so the taken-away state has to override it.
  EXPECT_EQ(checker->Reachability(), NetworkReachability::NotReachable);
  // Checks in flight when it went, and the interval's checks, must not bring it back.
  EXPECT_FALSE(DrainUntil(*checker, NetStatus::Connected, 200ms));
  // Only the flag is cleared; the checks pick up again without another call to start them.
  checker->SetConnectionTakenAway(false);
  EXPECT_TRUE(DrainUntil(*checker, NetStatus::Connected));
  EXPECT_EQ(checker->Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(AssumedConnectivityTest, CountsAsConnectedUntilTheConnectionIsTakenAway) {
  engine::MainThreadQueue queue;
  // Takes no client, address or settings, so its status depends only on whether the connection was
  // taken away.
  AssumedConnectivity checker(queue);
  checker.StartContinuousChecking(true);
  queue.Drain();
  EXPECT_EQ(checker.Status(), NetStatus::Connected);
  EXPECT_EQ(checker.Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  checker.SetConnectionTakenAway(true);
  // Each change is drained before it is read, the same as with the real checker.
  queue.Drain();
  EXPECT_EQ(checker.Status(), NetStatus::NoDNSConnection);
  EXPECT_EQ(checker.Reachability(), NetworkReachability::NotReachable);
  checker.SetConnectionTakenAway(false);
  queue.Drain();
  EXPECT_EQ(checker.Status(), NetStatus::Connected);
}

}  // namespace
}  // namespace platform
