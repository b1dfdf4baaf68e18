// Without threads (the browser page) the outbox's writer is a main-loop task. Natively the
// same writer runs that way when asked, so these faults show without a browser: work that
// moves between frames (a hidden thread), a frame that does not store what was queued, an
// upload answer (which the page's fetch delivers later, on the main thread) taken too early
// or lost, and events still queued when the game closes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "FakeHttpClient.h"
#include "engine/core/MainLoopTasks.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/OutboxDatabase.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using analytics_test::FakeHttpClient;
using platform::AnalyticsOutbox;
using platform::OutboxOptions;

class MainLoopOutbox : public testing::Test {
 protected:
  OutboxOptions Options(std::string collectorUrl = {}) {
    return {.dataDir = dir.Path(),
            .collectorUrl = std::move(collectorUrl),
            .http = &http,
            .uploadLinger = 0ms,
            .backoffFirst = 1ms,
            .backoffMax = 1ms,
            .writerOnMainLoop = true};
  }
  static void Record(AnalyticsOutbox& outbox, int count) {
    for (int i = 0; i < count; ++i) outbox.Record({.backend = "firebase", .name = "e" + std::to_string(i), .payload = "{}"});
  }
  static void Frame() { engine::MainLoopTasks::RunOnce(); }
  std::vector<std::string> NamesInFile() {
    std::string error;
    auto db = platform::OutboxDatabase::OpenForReading(platform::OutboxDatabase::FileIn(dir.Path()), error);
    EXPECT_TRUE(db) << error;
    std::vector<std::string> names;
    if (db) {
      for (const auto& row : db->List({})) names.push_back(row.name);
    }
    return names;
  }

  test_support::TempFolder dir;
  FakeHttpClient http{{FakeHttpClient::Status(503), FakeHttpClient::Accepted()}};
};

TEST_F(MainLoopOutbox, NothingIsStoredBetweenFramesAndEachFrameStoresWhatWasQueued) {
  AnalyticsOutbox outbox(Options());
  Record(outbox, 3);
  std::this_thread::sleep_for(20ms);  // a writer thread would have stored them by now
  EXPECT_EQ(outbox.StoredCount(), 0);
  Frame();
  EXPECT_EQ(outbox.StoredCount(), 3);
  Record(outbox, 2);
  EXPECT_TRUE(outbox.Flush()) << "a flush stores the queue itself: no frame runs while it waits";
  EXPECT_EQ(outbox.StoredCount(), 5);
}

TEST_F(MainLoopOutbox, AnUploadAnswerArrivingBetweenFramesIsTakenInTheNextAndAFailureIsRetried) {
  AnalyticsOutbox outbox(Options("https://collector.test/collect"));
  http.HoldAnswers();
  Record(outbox, 3);
  Frame();
  Frame();
  ASSERT_EQ(http.Requests().size(), 1u) << "one upload in flight at a time";
  EXPECT_EQ(outbox.StoredCount(), 3);

  http.ReleaseAnswers();  // the 503, and from now on answers come at once
  EXPECT_EQ(outbox.StoredCount(), 3) << "the answer waits for a frame";
  for (int frame = 0; frame < 200 && !outbox.WaitUntilUploaded(0ms); ++frame) {
    std::this_thread::sleep_for(1ms);  // past the back-off
    Frame();
  }
  EXPECT_EQ(http.Requests().size(), 2u);
  EXPECT_EQ(outbox.StoredCount(), 0);
  ASSERT_EQ(http.AcceptedBodies().size(), 1u);
  const auto accepted = nlohmann::json::parse(http.AcceptedBodies().front());
  ASSERT_EQ(accepted.at("events").size(), 3u);
  EXPECT_EQ(accepted.at("events").at(2).at("name"), "e2");
  EXPECT_TRUE(NamesInFile().empty()) << "acknowledged rows leave the file";
}

TEST_F(MainLoopOutbox, ClosingStoresWhatNoFrameStoredAndStopsItsTask) {
  {
    AnalyticsOutbox outbox(Options());
    Record(outbox, 4);
  }
  Frame();  // the closed outbox's task must be gone, or this steps a freed writer
  EXPECT_EQ(NamesInFile(), (std::vector<std::string>{"e0", "e1", "e2", "e3"}));
}

}  // namespace
