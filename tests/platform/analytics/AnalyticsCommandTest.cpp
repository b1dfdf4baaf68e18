/*
 * Runs the analytics listing command on an outbox database in a temporary folder and compares its
 * exit code, output and error text. Store writes rows straight through OutboxDatabase and Run then
 * reads the same folder, so a test stores first, runs second and checks last. The tests of
 * PrintRecentEvents and FormatUtcTime need no folder: one works on an outbox built from empty
 * options, the other on plain numbers.
 */
#include "platform/analytics/AnalyticsCommand.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/TempFolder.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/OutboxDatabase.h"

namespace {

using platform::AnalyticsRecord;
using platform::RunAnalyticsCommand;

class AnalyticsCommandTest : public ::testing::Test {
 protected:
  // A failed ASSERT in here leaves only this helper, and the calling test goes on. With maxRows at
  // 0 no row is dropped. The database handle closes on return, before Run opens the file.
  void Store(std::vector<AnalyticsRecord> records, std::int64_t maxRows = 0) {
    auto db = platform::OutboxDatabase::OpenForWriting(platform::OutboxDatabase::FileIn(dir_.Path()));
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Append(records, maxRows));
  }
  int Run(const std::string& backend, std::size_t lastN) {
    // Streams are emptied first, so the checks after a second Run would not see the text of the
    // first.
    out_.str("");
    err_.str("");
    return RunAnalyticsCommand(dir_.Path(), backend, lastN, out_, err_);
  }
  test_support::TempFolder dir_;
  std::ostringstream out_, err_;
};

constexpr std::int64_t kNoon = 1700049600000;  // 2023-11-15T12:00:00Z

TEST_F(AnalyticsCommandTest, PrintsOneLinePerEventWithBackEndNamePayloadAndTime) {
  // The second payload holds a real line break, which must come out as a backslash and an n so
  // that the record stays on one line. Its time is also later than the third row's, so the
  // expected order is that of storing, not of time.
  Store({{.backend = "firebase", .name = "Start_Level_0", .payload = "{}", .timeMs = kNoon},
         {.backend = "appmatrica", .name = "GameEvents", .payload = "{\"Design\":\"two\nlines\"}", .timeMs = kNoon + 5},
         {.backend = "ga", .name = "design", .payload = R"({"event_id":"Open_First"})", .timeMs = kNoon}});
  ASSERT_EQ(Run("", 0), 0);
  EXPECT_EQ(out_.str(),
            "firebase\tStart_Level_0\t{}\t2023-11-15T12:00:00.000Z\n"
            "appmatrica\tGameEvents\t{\"Design\":\"two\\nlines\"}\t2023-11-15T12:00:00.005Z\n"
            "ga\tdesign\t{\"event_id\":\"Open_First\"}\t2023-11-15T12:00:00.000Z\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(AnalyticsCommandTest, FiltersByBackEndAndKeepsTheLastN) {
  Store({{.backend = "firebase", .name = "a", .payload = "{}", .timeMs = kNoon},
         {.backend = "appmatrica", .name = "b", .payload = "{}", .timeMs = kNoon},
         {.backend = "firebase", .name = "c", .payload = "{}", .timeMs = kNoon}});
  // Rows a and c pass the filter, and a limit of 1 leaves c, the one stored later. A limit of 0,
  // as in the other tests, lists everything.
  ASSERT_EQ(Run("firebase", 1), 0);
  EXPECT_EQ(out_.str(), "firebase\tc\t{}\t2023-11-15T12:00:00.000Z\n");
}

TEST_F(AnalyticsCommandTest, AnOldBackEndLabelListsItsRowsUnderTheNewName) {
  Store({{.backend = "gameanalytics", .name = "design", .payload = "{}", .timeMs = kNoon},
         {.backend = "appmatrica", .name = "b", .payload = "{}", .timeMs = kNoon},
         {.backend = "ga", .name = "progression", .payload = "{}", .timeMs = kNoon}});
  ASSERT_EQ(Run("gameanalytics", 0), 0);
  EXPECT_EQ(out_.str(),
            "ga\tdesign\t{}\t2023-11-15T12:00:00.000Z\n"
            "ga\tprogression\t{}\t2023-11-15T12:00:00.000Z\n");
}

TEST_F(AnalyticsCommandTest, SaysHowManyEventsTheBoundDropped) {
  Store({{.backend = "firebase", .name = "a", .payload = "{}", .timeMs = kNoon},
         {.backend = "firebase", .name = "b", .payload = "{}", .timeMs = kNoon}},
        1);
  // The database was closed after Store, so the drop count must come from the file. It goes to the
  // error stream, which keeps the output to rows alone.
  ASSERT_EQ(Run("", 0), 0);
  EXPECT_EQ(out_.str(), "firebase\tb\t{}\t2023-11-15T12:00:00.000Z\n");
  EXPECT_NE(err_.str().find("1 older events were dropped"), std::string::npos);
}

TEST_F(AnalyticsCommandTest, NothingRecordedIsNotAnError) {
  EXPECT_EQ(Run("", 0), 0);
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find("no analytics recorded"), std::string::npos);
}

TEST_F(AnalyticsCommandTest, AnUnknownBackEndIsRefused) {
  // The folder is as empty as in the test above, yet the result is 2 and not 0: a wrong name is
  // reported even when there is nothing to list.
  EXPECT_EQ(Run("firebse", 0), 2);
  EXPECT_NE(err_.str().find("unknown analytics back-end 'firebse'"), std::string::npos);
}

TEST(PrintRecentEvents, PrintsWhatCameSinceTheLastCallBackEndFirst) {
  platform::AnalyticsOutbox outbox({});
  outbox.Record({.backend = "firebase", .name = "Start_Level_0", .payload = "{}"});
  outbox.Record({.backend = "appmatrica", .name = "GameEvents", .payload = R"({"Progression":{"Start_Level_0":"Start"}})"});
  std::ostringstream first, second, third;
  platform::PrintRecentEvents(outbox, first);
  platform::PrintRecentEvents(outbox, second);
  outbox.Record({.backend = "ga", .name = "design", .payload = R"({"event_id":"Open_First"})"});
  platform::PrintRecentEvents(outbox, third);
  EXPECT_EQ(first.str(),
            "firebase\tStart_Level_0\t{}\n"
            "appmatrica\tGameEvents\t{\"Progression\":{\"Start_Level_0\":\"Start\"}}\n");
  EXPECT_EQ(second.str(), "");
  EXPECT_EQ(third.str(), "ga\tdesign\t{\"event_id\":\"Open_First\"}\n");
}

TEST(FormatUtcTime, WritesIsoTimesIncludingBeforeTheEpoch) {
  EXPECT_EQ(platform::FormatUtcTime(0), "1970-01-01T00:00:00.000Z");
  // One millisecond before the epoch must round down to the previous second and leave 999 ms;
  // plain integer division would round toward zero and leave -1.
  EXPECT_EQ(platform::FormatUtcTime(-1), "1969-12-31T23:59:59.999Z");
  EXPECT_EQ(platform::FormatUtcTime(kNoon + 123), "2023-11-15T12:00:00.123Z");
}

}  // namespace
