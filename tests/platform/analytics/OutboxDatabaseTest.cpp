/*
 * Exercises the outbox's SQLite layer directly, with no queue or writer in between. Records go in
 * through Append on a database opened for writing and come back through List or Oldest, mostly
 * compared by name and in row order. The tests also cover the size bound with its dropped count,
 * deletion, replacing a damaged file, and a reader opened beside a writer. The fixture gives each
 * test its own temporary folder, so no rows carry over between them.
 */
#include "platform/analytics/OutboxDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "support/TempFolder.h"

namespace {

using platform::AnalyticsRecord;
using platform::OutboxDatabase;

AnalyticsRecord Event(std::string backend, std::string name, std::int64_t time = 1) {
  return {.backend = std::move(backend), .name = std::move(name), .payload = "{}", .timeMs = time};
}

std::vector<std::string> Names(const std::vector<AnalyticsRecord>& records) {
  std::vector<std::string> names;
  for (const auto& record : records) names.push_back(record.name);
  return names;
}

class OutboxDatabaseTest : public ::testing::Test {
 protected:
  // Only works out the path. The file appears when a test opens it for writing or writes it
  // itself.
  std::filesystem::path File() const { return OutboxDatabase::FileIn(dir_.Path()); }
  test_support::TempFolder dir_;
};

TEST_F(OutboxDatabaseTest, ListsByBackEndAndLastNOldestFirst) {
  auto db = OutboxDatabase::OpenForWriting(File());
  ASSERT_TRUE(db);
  const std::vector<AnalyticsRecord> records = {Event("firebase", "a"), Event("appmatrica", "b"),
                                                Event("firebase", "c"), Event("ga", "d"),
                                                Event("firebase", "e")};
  // A bound of 0 sets no limit here: all five rows are still there below.
  ASSERT_TRUE(db->Append(records, 0));
  EXPECT_EQ(Names(db->List({})), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(Names(db->List({.backend = "firebase"})), (std::vector<std::string>{"a", "c", "e"}));
  // The back end is filtered first and the count applied after: of a, c and e the newest two are
  // kept, and they are still listed oldest first.
  EXPECT_EQ(Names(db->List({.backend = "firebase", .lastN = 2})), (std::vector<std::string>{"c", "e"}));
  EXPECT_EQ(Names(db->List({.lastN = 1})), (std::vector<std::string>{"e"}));
  // Asking for more rows than are stored returns what there is.
  EXPECT_EQ(Names(db->List({.lastN = 99})).size(), 5u);
}

// Outboxes written before the report and game-analytics labels were renamed still hold
// rows under the old labels; they must list, filter and upload under today's names.
TEST_F(OutboxDatabaseTest, RowsUnderTheOldBackEndLabelsReadAsTodaysNames) {
  auto db = OutboxDatabase::OpenForWriting(File());
  ASSERT_TRUE(db);
  const std::vector<AnalyticsRecord> records = {Event("appmetrica", "old report"), Event("gameanalytics", "old ga"),
                                                Event("appmatrica", "new report"), Event("ga", "new ga"),
                                                Event("firebase", "main")};
  ASSERT_TRUE(db->Append(records, 0));
  EXPECT_EQ(Names(db->List({.backend = "appmatrica"})), (std::vector<std::string>{"old report", "new report"}));
  EXPECT_EQ(Names(db->List({.backend = "ga"})), (std::vector<std::string>{"old ga", "new ga"}));
  std::vector<std::string> backends;
  // Oldest() must translate the labels as List() does, and the rows must keep their order of
  // insertion, old and new labels mixed.
  for (const auto& row : db->Oldest(10)) backends.push_back(row.backend);
  EXPECT_EQ(backends, (std::vector<std::string>{"appmatrica", "ga", "appmatrica", "ga", "firebase"}));
}

TEST_F(OutboxDatabaseTest, TextsReachTheFileExactlyThroughBoundParameters) {
  auto db = OutboxDatabase::OpenForWriting(File());
  ASSERT_TRUE(db);
  // The name would end a quoted SQL text early if it were pasted into the statement. In the
  // payload the escape is six ordinary characters, a backslash and u0000, not a NUL byte.
  const AnalyticsRecord tricky{.backend = "firebase",
                               .name = "x'); DROP TABLE events; --",
                               .payload = std::string("{\"a\":\"\xC3\xA9\\u0000\"}"),
                               .timeMs = -5};
  ASSERT_TRUE(db->Append(std::span(&tricky, 1), 0));
  const auto rows = db->List({});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, tricky.name);
  EXPECT_EQ(rows[0].payload, tricky.payload);
  EXPECT_EQ(rows[0].timeMs, -5);
  // The record was built without an id, so a positive one must have come from the database.
  EXPECT_GT(rows[0].id, 0);
}

TEST_F(OutboxDatabaseTest, PastTheBoundTheOldestGoAndTheDroppedCountSurvivesAReopen) {
  {
    // The inner scope closes this connection, so the counts checked afterwards are read from the
    // file by a new one.
    auto db = OutboxDatabase::OpenForWriting(File());
    ASSERT_TRUE(db);
    std::vector<AnalyticsRecord> records;
    for (int i = 0; i < 5; ++i) records.push_back(Event("firebase", "e" + std::to_string(i)));
    // Five rows against a bound of 3: e0 and e1 go, and the dropped count becomes 2.
    ASSERT_TRUE(db->Append(records, 3));
    // Adds e0 again as a fourth row, which pushes out e2. The last argument adds 4 drops counted
    // elsewhere, so the total is 2 + 1 + 4 = 7.
    ASSERT_TRUE(db->Append(std::span(records).first(1), 3, 4));
    EXPECT_EQ(db->RowCount(), 3);
  }
  auto db = OutboxDatabase::OpenForWriting(File());
  ASSERT_TRUE(db);
  // The second e0 is a new row, so it is listed last despite its name.
  EXPECT_EQ(Names(db->List({})), (std::vector<std::string>{"e3", "e4", "e0"}));
  EXPECT_EQ(db->DroppedCount(), 2 + 1 + 4);
  EXPECT_EQ(db->RowCount(), 3);
}

TEST_F(OutboxDatabaseTest, OldestAndDeleteWorkInRowOrder) {
  auto db = OutboxDatabase::OpenForWriting(File());
  ASSERT_TRUE(db);
  std::vector<AnalyticsRecord> records;
  for (int i = 0; i < 4; ++i) records.push_back(Event("firebase", "e" + std::to_string(i)));
  ASSERT_TRUE(db->Append(records, 0));
  const auto oldest = db->Oldest(2);
  EXPECT_EQ(Names(oldest), (std::vector<std::string>{"e0", "e1"}));
  // The last id matches no row. Delete() must still succeed and remove the two that exist.
  const std::vector<std::int64_t> ids = {oldest[0].id, oldest[1].id, 12345};
  ASSERT_TRUE(db->Delete(ids));
  EXPECT_EQ(db->RowCount(), 2);
  EXPECT_EQ(Names(db->List({})), (std::vector<std::string>{"e2", "e3"}));
}

TEST_F(OutboxDatabaseTest, ADamagedFileIsMovedAsideAndAFreshOneStarted) {
  {
    // The scope closes the stream, so all 8192 bytes are in the file before the database tries to
    // open it.
    std::ofstream garbage(File(), std::ios::binary);
    garbage << std::string(8192, 'x');
  }
  auto db = OutboxDatabase::OpenForWriting(File());
  ASSERT_TRUE(db);
  // Opening succeeds with an empty table, and the append below shows that the replacement takes
  // rows.
  EXPECT_EQ(db->RowCount(), 0);
  const auto record = Event("firebase", "after");
  EXPECT_TRUE(db->Append(std::span(&record, 1), 0));
  int asides = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
    if (entry.path().filename().string().starts_with("analytics.db.damaged-")) ++asides;
  }
  EXPECT_EQ(asides, 1);
}

TEST_F(OutboxDatabaseTest, ReadingAMissingOutboxSaysSoWithoutCreatingIt) {
  std::string error;
  EXPECT_FALSE(OutboxDatabase::OpenForReading(File(), error));
  EXPECT_NE(error.find("no analytics recorded"), std::string::npos);
  // A read must leave no trace: opening a missing path in SQLite's default mode would create an
  // empty database there.
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(OutboxDatabaseTest, AReaderSeesWhatTheWriterCommitted) {
  auto writer = OutboxDatabase::OpenForWriting(File());
  ASSERT_TRUE(writer);
  const auto record = Event("appmatrica", "GameEvents");
  ASSERT_TRUE(writer->Append(std::span(&record, 1), 0));
  std::string error;
  // The writer is still open, so this also shows that the two connections can use the file at the
  // same time.
  auto reader = OutboxDatabase::OpenForReading(File(), error);
  ASSERT_TRUE(reader) << error;
  EXPECT_EQ(Names(reader->List({})), (std::vector<std::string>{"GameEvents"}));
}

}  // namespace
