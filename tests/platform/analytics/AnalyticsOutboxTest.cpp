/*
 * Takes AnalyticsOutbox through recording, storing, bounding, uploading and reopening. The fixture
 * supplies a temporary folder, very short delays and a fixed clock, and Uploading adds a scripted
 * FakeHttpClient. A test records events, waits with Flush for storage or with WaitUntilUploaded
 * for the collector, then compares Stored or AcceptedNames with the expected names. Where two
 * outboxes use one folder in turn, the second plays the next run of the program and must find what
 * the first left in the file.
 */
#include "platform/analytics/AnalyticsOutbox.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "FakeHttpClient.h"
#include "support/TempFolder.h"
#include "platform/analytics/OutboxDatabase.h"

namespace {

using namespace std::chrono_literals;
using analytics_test::FakeHttpClient;
using platform::AnalyticsOutbox;
using platform::AnalyticsRecord;
using platform::OutboxOptions;

std::string EventName(int i) {
  std::string name = "e";
  name += std::to_string(i);
  return name;
}

// Event(3) has the name "e3" and the payload {"i":3}. Its timeMs is not set, so the outbox stamps
// it from its clock.
AnalyticsRecord Event(int i) {
  std::string payload = R"({"i":)";
  payload += std::to_string(i);
  payload += '}';
  return {.backend = "firebase", .name = EventName(i), .payload = std::move(payload)};
}

std::vector<std::string> Names(const std::vector<AnalyticsRecord>& records) {
  std::vector<std::string> names;
  for (const auto& record : records) names.push_back(record.name);
  return names;
}

// FirstNames(3) gives e0, e1, e2: the names of Event(0) to Event(2) in recording order, so
// comparing with it checks order as well as content.
std::vector<std::string> FirstNames(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(EventName(i));
  return names;
}

/// Every event name the collector accepted, in the order it accepted them.
std::vector<std::string> AcceptedNames(const FakeHttpClient& http) {
  std::vector<std::string> names;
  for (const auto& body : http.AcceptedBodies()) {
    // The parsed body must outlive the loop over its member.
    const auto parsed = nlohmann::json::parse(body);
    for (const auto& event : parsed.at("events")) names.push_back(event.at("name"));
  }
  return names;
}

class AnalyticsOutboxTest : public ::testing::Test {
 protected:
  // No linger and a back-off of 1 to 4 ms let failed uploads repeat within milliseconds. The fixed
  // clock makes the stamped time a value that a test can compare.
  OutboxOptions Options() const {
    OutboxOptions options;
    options.dataDir = dir_.Path();
    options.uploadLinger = 0ms;
    options.backoffFirst = 1ms;
    options.backoffMax = 4ms;
    options.clock = [] { return std::int64_t{1700000000000}; };
    return options;
  }
  OutboxOptions Uploading(FakeHttpClient& http) const {
    auto options = Options();
    // The fake client opens no connection, so this address is only text that a test can find again
    // in the request.
    options.collectorUrl = "http://127.0.0.1:9/collect";
    // The options hold a plain pointer, so the client has to outlive the outbox. Tests therefore
    // declare the client first.
    options.http = &http;
    return options;
  }
  // Reads through a separate connection, also while an outbox still has the file open. A file that
  // cannot be opened gives an empty list, just as a file without rows does.
  std::vector<AnalyticsRecord> Stored() const {
    std::string error;
    auto db = platform::OutboxDatabase::OpenForReading(platform::OutboxDatabase::FileIn(dir_.Path()), error);
    return db ? db->List({}) : std::vector<AnalyticsRecord>{};
  }
  test_support::TempFolder dir_;
};

TEST_F(AnalyticsOutboxTest, AFlushedEventIsInTheFileWithItsWireShapeAndTime) {
  AnalyticsOutbox outbox(Options());
  outbox.Record(Event(0));
  outbox.Record({.backend = "appmatrica", .name = "GameEvents", .payload = R"({"Design":"Open_First"})", .timeMs = 42});
  // Recording only queues the event; Flush waits until the writer has stored it, so the file can
  // be read afterwards.
  ASSERT_TRUE(outbox.Flush());
  EXPECT_TRUE(outbox.Persistent());
  const auto stored = Stored();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].backend, "firebase");
  EXPECT_EQ(stored[0].payload, R"({"i":0})");
  // The first event carried no time and got the clock's; the second keeps its own 42.
  EXPECT_EQ(stored[0].timeMs, 1700000000000);
  EXPECT_EQ(stored[1].payload, R"({"Design":"Open_First"})");
  EXPECT_EQ(stored[1].timeMs, 42);
}

TEST_F(AnalyticsOutboxTest, EventsFromManyThreadsAllArriveEachThreadInOrder) {
  constexpr int kThreads = 4, kEach = 500;
  {
    // There is no Flush here: the end of this scope destroys the outbox, which must store whatever
    // is still queued before it goes.
    AnalyticsOutbox outbox(Options());
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        for (int i = 0; i < kEach; ++i) outbox.Record({.backend = "firebase", .name = std::to_string(t), .payload = std::to_string(i)});
      });
    }
    for (auto& thread : threads) thread.join();
  }
  // One counter per thread, holding the payload expected next from it. Threads may interleave
  // freely, but if thread 2 wrote payload 5 before 4, the check would fail.
  std::vector<int> next(kThreads, 0);
  const auto stored = Stored();
  ASSERT_EQ(stored.size(), static_cast<std::size_t>(kThreads * kEach));
  for (const auto& record : stored) {
    auto& expected = next[std::stoi(record.name)];
    EXPECT_EQ(record.payload, std::to_string(expected));
    ++expected;
  }
}

TEST_F(AnalyticsOutboxTest, TakeRecentReturnsWhatCameSinceTheLastCall) {
  AnalyticsOutbox outbox(Options());
  outbox.Record(Event(0));
  outbox.Record(Event(1));
  EXPECT_EQ(Names(outbox.TakeRecent()), (std::vector<std::string>{"e0", "e1"}));
  EXPECT_TRUE(outbox.TakeRecent().empty());
  outbox.Record(Event(2));
  EXPECT_EQ(Names(outbox.TakeRecent()), (std::vector<std::string>{"e2"}));
}

TEST_F(AnalyticsOutboxTest, TheBoundKeepsTheNewestAndCountsTheRestAcrossRuns) {
  auto options = Options();
  options.maxRows = 3;
  {
    AnalyticsOutbox outbox(options);
    for (int i = 0; i < 10; ++i) outbox.Record(Event(i));
    ASSERT_TRUE(outbox.Flush());
    // Ten events against a bound of 3 leave e7 to e9 and count the other seven as dropped.
    EXPECT_EQ(outbox.DroppedCount(), 7);
  }
  EXPECT_EQ(Names(Stored()), (std::vector<std::string>{"e7", "e8", "e9"}));
  // This outbox records nothing, so the seven can only come from what the first one saved in the
  // file.
  AnalyticsOutbox reopened(options);
  ASSERT_TRUE(reopened.Flush());
  EXPECT_EQ(reopened.DroppedCount(), 7);
}

TEST_F(AnalyticsOutboxTest, WithoutACollectorEverythingStaysLocal) {
  AnalyticsOutbox outbox(Options());
  outbox.Record(Event(0));
  outbox.RequestUpload();
  ASSERT_TRUE(outbox.Flush());
  // Without a collector address the upload request changes nothing: the wait runs out and the row
  // stays stored.
  EXPECT_FALSE(outbox.WaitUntilUploaded(20ms));
  EXPECT_EQ(outbox.StoredCount(), 1);
}

TEST_F(AnalyticsOutboxTest, ACollectorThatFailsOnceThenAcceptsReceivesEveryEventInOrder) {
  // The last answer of a script repeats, so the first request gets 503 and all later ones are
  // accepted.
  FakeHttpClient http({FakeHttpClient::Status(503), FakeHttpClient::Accepted()});
  auto options = Uploading(http);
  options.uploadBatch = 4;
  AnalyticsOutbox outbox(options);
  for (int i = 0; i < 10; ++i) outbox.Record(Event(i));
  ASSERT_TRUE(outbox.WaitUntilUploaded(10s));
  EXPECT_EQ(AcceptedNames(http), FirstNames(10));
  EXPECT_TRUE(Stored().empty());
  const auto requests = http.Requests();
  // Ten events in batches of at most four need three accepted requests (4 + 4 + 2), and the
  // refused one makes four. There may be more, because the writer can send a smaller batch while
  // events are still being recorded.
  ASSERT_GE(requests.size(), 4u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].url, "http://127.0.0.1:9/collect");
  EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json");
}

TEST_F(AnalyticsOutboxTest, TheUploadCarriesEachRowsFieldsAndTheDroppedCount) {
  FakeHttpClient http;
  auto options = Uploading(http);
  // The bound equals the number of events, so the single row fits and the dropped count in the
  // body must be 0.
  options.maxRows = 1;
  AnalyticsOutbox outbox(options);
  outbox.Record({.backend = "appmatrica", .name = "GameEvents", .payload = R"({"Design":"a\"b"})", .timeMs = 7});
  ASSERT_TRUE(outbox.WaitUntilUploaded(10s));
  ASSERT_EQ(http.AcceptedBodies().size(), 1u);
  const auto body = nlohmann::json::parse(http.AcceptedBodies()[0]);
  const auto& event = body.at("events").at(0);
  EXPECT_GT(event.at("id").get<std::int64_t>(), 0);
  EXPECT_EQ(event.at("backend"), "appmatrica");
  EXPECT_EQ(event.at("name"), "GameEvents");
  // The payload travels as a JSON string and not as a nested object, so after parsing it must
  // equal the recorded text, inner backslash included.
  EXPECT_EQ(event.at("payload"), R"({"Design":"a\"b"})");
  EXPECT_EQ(event.at("time"), 7);
  EXPECT_EQ(body.at("dropped"), 0);
}

class RejectingCollector : public AnalyticsOutboxTest, public ::testing::WithParamInterface<platform::HttpResponse> {};

TEST_P(RejectingCollector, KeepsEveryRowAndTheNextRunDeliversThem) {
  {
    // A script of one answer gives that same answer to every request, however often the outbox
    // retries.
    FakeHttpClient failing({GetParam()});
    AnalyticsOutbox outbox(Uploading(failing));
    for (int i = 0; i < 5; ++i) outbox.Record(Event(i));
    ASSERT_TRUE(outbox.Flush());
    // Waiting for the third request shows that at least two failures have been handled before the
    // rows are counted.
    ASSERT_TRUE(failing.WaitForRequests(3));
  }
  EXPECT_EQ(Names(Stored()), FirstNames(5));

  FakeHttpClient working;
  AnalyticsOutbox outbox(Uploading(working));
  ASSERT_TRUE(outbox.WaitUntilUploaded(10s));
  EXPECT_EQ(AcceptedNames(working), FirstNames(5));
  EXPECT_TRUE(Stored().empty());
}

// An unreachable collector, a server error, a client error and a redirect are treated alike: only
// a 2xx answer lets rows leave the file.
INSTANTIATE_TEST_SUITE_P(Answers, RejectingCollector,
                         ::testing::Values(FakeHttpClient::Unreachable(), FakeHttpClient::Status(500),
                                           FakeHttpClient::Status(400), FakeHttpClient::Status(302)));

TEST_F(AnalyticsOutboxTest, NewRowsWaitForTheLingerUnlessAnUploadIsAsked) {
  FakeHttpClient http;
  auto options = Uploading(http);
  // An hour is far longer than the test runs, so only RequestUpload can set off the upload.
  options.uploadLinger = 1h;
  AnalyticsOutbox outbox(options);
  outbox.Record(Event(0));
  ASSERT_TRUE(outbox.Flush());
  EXPECT_FALSE(outbox.WaitUntilUploaded(20ms));
  outbox.RequestUpload();
  ASSERT_TRUE(outbox.WaitUntilUploaded(10s));
  EXPECT_EQ(AcceptedNames(http), FirstNames(1));
}

TEST_F(AnalyticsOutboxTest, WithoutADataFolderTheOutboxStillWorksInMemory) {
  auto options = Options();
  options.dataDir.clear();
  AnalyticsOutbox outbox(options);
  outbox.Record(Event(0));
  ASSERT_TRUE(outbox.Flush());
  // Flush and StoredCount behave as they do with a file, so Persistent is what tells a caller that
  // the events will not survive the run.
  EXPECT_FALSE(outbox.Persistent());
  EXPECT_EQ(outbox.StoredCount(), 1);
}

// The writer sleeps on an empty queue once the file is open; the first event after that
// must wake it.
TEST_F(AnalyticsOutboxTest, AnEventRecordedWhileTheWriterSleepsIsStored) {
  AnalyticsOutbox outbox(Options());
  ASSERT_TRUE(outbox.Flush());
  std::this_thread::sleep_for(50ms);  // let the writer go back to sleep
  outbox.Record(Event(0));
  EXPECT_TRUE(outbox.Flush(5s));
  EXPECT_EQ(Names(Stored()), FirstNames(1));
}

// While the file cannot grow (a full disk), the events wait in memory, Flush does not claim
// they are stored, and they all land once writing works again.
TEST_F(AnalyticsOutboxTest, EventsThatCannotBeStoredYetAreKeptAndStoredOnceWritingWorks) {
  AnalyticsOutbox outbox(Options());
  outbox.Record(Event(0));
  ASSERT_TRUE(outbox.Flush());
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it turns such
  // a write into an ordinary error that the outbox can handle.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit tight = limit;
  // Only the soft limit is lowered, since a process may raise that again up to the hard limit
  // without special rights.
  tight.rlim_cur = 1;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  for (int i = 1; i < 4; ++i) outbox.Record(Event(i));
  const bool claimedStored = outbox.Flush(300ms);
  // The limit and the signal handler apply to the whole process, so both are restored before any
  // check that could end the test early.
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(claimedStored);
  ASSERT_TRUE(outbox.Flush(10s));
  EXPECT_EQ(Names(Stored()), FirstNames(4));
}

// The collector's answer may come after the outbox is gone: it must touch nothing of it,
// and the rows it would have deleted go out again with the next run.
TEST_F(AnalyticsOutboxTest, AnUploadAnsweredAfterTheOutboxIsGoneIsSentAgainByTheNextRun) {
  FakeHttpClient late;
  late.HoldAnswers();
  {
    AnalyticsOutbox outbox(Uploading(late));
    for (int i = 0; i < 3; ++i) outbox.Record(Event(i));
    ASSERT_TRUE(outbox.Flush());
    // The fake counts a request on arrival even while its answer is held, so the outbox is
    // destroyed with an upload in flight.
    ASSERT_TRUE(late.WaitForRequests(1));
  }
  // Runs the held completion on this thread, after the outbox has been destroyed.
  late.ReleaseAnswers();
  EXPECT_EQ(Names(Stored()), FirstNames(3));

  FakeHttpClient working;
  AnalyticsOutbox outbox(Uploading(working));
  ASSERT_TRUE(outbox.WaitUntilUploaded(10s));
  EXPECT_EQ(AcceptedNames(working), FirstNames(3));
}

}  // namespace
