// The outbox against a real collector on 127.0.0.1, through the game's own HTTP clients:
// with worker threads, and as the browser page runs it, the writer and the transfers
// stepped from frames.
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/TempFolder.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/OutboxDatabase.h"
#include "engine/core/MainLoopTasks.h"
#include "platform/net/HttpClient.h"
#include "platform/net/MainLoopCurlHttpClient.h"
#include "platform/net/TestHttpServer.h"

namespace {

using namespace std::chrono_literals;

// Refuses the first batch with 503, then takes everything; keeps the names it took.
class FlakyCollector {
 public:
  // The route is set before the server starts, so no request can arrive without a handler. The
  // handler does not run on the test's thread, which is why the mutex guards the counter and the
  // names both here and in Accepted.
  FlakyCollector() {
    server_.Routes().Post("/collect", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      // The counter is compared before it is raised, so only the first request sees 0. That batch
      // is refused unread, and none of its names are kept.
      if (requests_++ == 0) {
        response.status = 503;
        return;
      }
      const auto body = nlohmann::json::parse(request.body);
      for (const auto& event : body.at("events")) accepted_.push_back(event.at("name"));
      response.set_content("{}", "application/json");
    });
    server_.Start();
  }
  std::string Url() const { return server_.Url("/collect"); }
  std::vector<std::string> Accepted() {
    std::lock_guard lock(mutex_);
    return accepted_;
  }

 private:
  platform::test::TestHttpServer server_;
  std::mutex mutex_;
  int requests_ = 0;
  std::vector<std::string> accepted_;
};

struct Threading {
  const char* name;
  // Chooses the HTTP client and the place where the outbox's writer runs together, so both are
  // stepped from frames or neither is.
  bool mainLoop;
};

class LoopbackCollector : public testing::TestWithParam<Threading> {};

TEST_P(LoopbackCollector, ACollectorThatFailsOnceThenAcceptsReceivesEveryEventInOrderOnce) {
  const bool mainLoop = GetParam().mainLoop;
  test_support::TempFolder dir;
  FlakyCollector collector;
  // Declared outside the outbox's scope, because the outbox only borrows the client and must be
  // gone before it.
  std::unique_ptr<platform::HttpClient> http;
  if (mainLoop) http = std::make_unique<platform::MainLoopCurlHttpClient>();
  else http = platform::MakeCurlHttpClient();
  std::vector<std::string> sent;
  {
    // Eight events in batches of at most three take at least three accepted uploads, so the order
    // must also hold from one batch to the next.
    platform::AnalyticsOutbox outbox({.dataDir = dir.Path(),
                                      .collectorUrl = collector.Url(),
                                      .http = http.get(),
                                      .uploadBatch = 3,
                                      .uploadLinger = 0ms,
                                      .backoffFirst = 5ms,
                                      .backoffMax = 20ms,
                                      .writerOnMainLoop = mainLoop});
    for (int i = 0; i < 8; ++i) {
      sent.push_back("Start_Level_" + std::to_string(i));
      outbox.Record({.backend = "firebase", .name = sent.back(), .payload = "{}"});
    }
    // Frames as the game runs them; the bound only keeps a broken build from hanging.
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    // A wait of 0 ms only asks whether the upload is finished. A longer wait here would hold up
    // the frames that do the work in the main-loop case.
    while (!outbox.WaitUntilUploaded(0ms) && std::chrono::steady_clock::now() < giveUp) {
      engine::MainLoopTasks::RunOnce();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(outbox.WaitUntilUploaded(0ms));
  }
  // Equal lists rule out loss, reordering and duplicates at once: the refused batch must be sent
  // again, and an accepted one must not.
  EXPECT_EQ(collector.Accepted(), sent);
  std::string error;
  auto db = platform::OutboxDatabase::OpenForReading(platform::OutboxDatabase::FileIn(dir.Path()), error);
  ASSERT_TRUE(db) << error;
  EXPECT_TRUE(db->List({}).empty()) << "acknowledged rows leave the file";
}

// Both ways of running must pass the same test, and the name of each case becomes part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Threads, LoopbackCollector,
                         testing::Values(Threading{"WorkerThreads", false}, Threading{"MainLoop", true}),
                         [](const testing::TestParamInfo<Threading>& threading) { return std::string(threading.param.name); });

}  // namespace
