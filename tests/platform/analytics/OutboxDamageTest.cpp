// A damaged or unusable outbox file never costs the events the game records: a damaged one
// is moved aside and a fresh one takes the queue, an unusable folder keeps them in memory,
// and every log line says what really happened.
#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/OutboxDatabase.h"

namespace {

namespace fs = std::filesystem;
using platform::AnalyticsOutbox;
using platform::OutboxDatabase;

// Unit in which the damage cases below cut and overwrite the file. The page-by-page cases hit
// whole pages only while this equals the page size of the outbox file.
constexpr int kPageSize = 4096;

// The padding makes each payload 210 bytes, so 60 events carry 12600 bytes, more than three pages
// of 4096 can hold.
platform::AnalyticsRecord Event(const std::string& name) {
  return {.backend = "firebase", .name = name, .payload = "{\"pad\":\"" + std::string(200, 'p') + "\"}"};
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file can be reopened at once.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string RandomBytes(std::size_t size, unsigned seed) {
  // A fixed seed gives the same bytes on every run, so a failing case can be repeated.
  std::mt19937 rng(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
  return bytes;
}

/// Warnings and errors logged while it lives.
class LogLines {
 public:
  LogLines() {
    // The listener holds a pointer to this object, so the object must stay where it is until the
    // destructor removes the listener.
    id_ = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
      // Info lines are left out so that the tests can count warnings and errors exactly.
      if (level != engine::log::Level::Info) lines_.emplace_back(line);
    });
  }
  ~LogLines() { engine::log::RemoveListener(id_); }
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Mentions(std::string_view word) const {
    for (const auto& line : lines_) {
      if (line.find(word) != std::string::npos) return true;
    }
    return false;
  }

 private:
  int id_ = 0;
  std::vector<std::string> lines_;
};

/// SQLite's own verdict on a file: "ok" when sound.
std::string IntegrityOf(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  // Read-only, so the check neither creates a missing file nor repairs or changes the one being
  // judged.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      // The text belongs to the statement, so it is copied into the string before the statement is
      // finalized.
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    } else {
      verdict = sqlite3_errmsg(db);
    }
    // Must come before the close: sqlite3_close refuses to close a connection that still has a
    // statement. A null statement, left by a failed prepare, is accepted.
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return verdict;
}

// A file that cannot be opened gives an empty list, which then fails the caller's comparison of
// names.
std::vector<std::string> StoredNames(const fs::path& dir) {
  std::string error;
  auto db = OutboxDatabase::OpenForReading(OutboxDatabase::FileIn(dir), error);
  std::vector<std::string> names;
  if (!db) return names;
  for (const auto& row : db->List({})) names.push_back(row.name);
  return names;
}

int AsideFiles(const fs::path& dir) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const auto name = entry.path().filename().string();
    // SQLite's companion files may be moved along with the database, so they are skipped and one
    // moved outbox counts as one.
    if (name.starts_with("analytics.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) ++count;
  }
  return count;
}

/// A real, closed outbox file several pages long.
void WriteRealOutbox(const fs::path& dir) {
  AnalyticsOutbox outbox({.dataDir = dir});
  for (int i = 0; i < 60; ++i) outbox.Record(Event("old" + std::to_string(i)));
  // A failed ASSERT returns from this helper only, and the calling test runs on.
  ASSERT_TRUE(outbox.Flush());
}

/// Records three events in a new run and hands back how that run went.
struct RunOutcome {
  bool flushed = false;
  bool persistent = false;
};
RunOutcome RecordThree(const fs::path& dir) {
  AnalyticsOutbox outbox({.dataDir = dir});
  for (const char* name : {"new0", "new1", "new2"}) outbox.Record(Event(name));
  // Braces evaluate left to right, so Flush() has finished before Persistent() is asked, and both
  // run before the outbox is destroyed.
  return {outbox.Flush(), outbox.Persistent()};
}

struct Damage {
  std::string name;
  std::function<void(const fs::path& file)> apply;
};

// The sample is read only for its size, to learn how many pages there are to damage; each entry
// changes the path it is given later.
std::vector<Damage> Damages(const fs::path& sample) {
  // A SQLite header is 100 bytes, so cutting the file to 60 leaves even that incomplete, while
  // taking 1000 bytes off the end leaves a partial last page.
  std::vector<Damage> damages = {
      {"garbage", [](const fs::path& file) { WriteBytes(file, RandomBytes(3 * kPageSize, 1)); }},
      {"truncated inside the header", [](const fs::path& file) { fs::resize_file(file, 60); }},
      {"truncated to half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"truncated mid page", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1000); }},
      {"tables of another layout",
       [](const fs::path& file) {
         // The old file has to go first, or CREATE TABLE would run against a database that already
         // has tables. The result is a sound SQLite file whose events table has the wrong columns.
         fs::remove(file);
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE events(id INTEGER PRIMARY KEY, what BLOB)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  // Random bytes over each page in turn, the sequence page among them.
  const auto pages = static_cast<int>(fs::file_size(sample) / kPageSize);
  for (int page = 0; page < pages; ++page) {
    // The page number is captured by value because the function runs after the loop has ended.
    // Page 0 is shown as page 1, covers bytes 0 to 4095 and uses seed 100; the next starts at byte
    // 4096 with seed 101.
    damages.push_back({"random bytes over page " + std::to_string(page + 1), [page](const fs::path& file) {
                         std::string bytes = ReadBytes(file);
                         // As many bytes go in as come out, so the file keeps its length and only
                         // the content of one page is wrong.
                         bytes.replace(static_cast<std::size_t>(page) * kPageSize, kPageSize,
                                       RandomBytes(kPageSize, 100 + static_cast<unsigned>(page)));
                         WriteBytes(file, bytes);
                       }});
  }
  return damages;
}

TEST(OutboxDamage, ADamagedFileIsMovedAsideOnceAndTheNewRunsEventsAreKeptInASoundFile) {
  test_support::TempFolder sampleDir;
  WriteRealOutbox(sampleDir.Path());
  const auto sample = OutboxDatabase::FileIn(sampleDir.Path());
  ASSERT_GE(fs::file_size(sample), 4u * kPageSize);
  for (const auto& damage : Damages(sample)) {
    SCOPED_TRACE(damage.name);
    // Each case damages its own copy in its own folder, so the moved-aside count starts from zero
    // and the sample stays intact.
    test_support::TempFolder dir;
    const auto file = OutboxDatabase::FileIn(dir.Path());
    fs::copy_file(sample, file);
    damage.apply(file);
    // Listening starts after the damage and before the outbox opens, so the one line expected
    // below comes from the new run.
    LogLines log;
    const RunOutcome run = RecordThree(dir.Path());
    EXPECT_TRUE(run.flushed);
    EXPECT_TRUE(run.persistent);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Mentions("is damaged; moved it to"));
    EXPECT_EQ(AsideFiles(dir.Path()), 1);
    EXPECT_EQ(IntegrityOf(file), "ok");
    // None of the old events appear, even where part of the damaged file might still be readable:
    // the fresh file holds the new run alone.
    EXPECT_EQ(StoredNames(dir.Path()), (std::vector<std::string>{"new0", "new1", "new2"}));
  }
}

TEST(OutboxDamage, DamageFoundWhileWritingMovesTheFileAsideAndKeepsWhatIsQueued) {
  test_support::TempFolder dir;
  const auto file = OutboxDatabase::FileIn(dir.Path());
  AnalyticsOutbox outbox({.dataDir = dir.Path()});
  outbox.Record(Event("before"));
  // Puts the first event in the file while it is still sound, so the damage is met by an outbox
  // that is already open and working.
  ASSERT_TRUE(outbox.Flush());
  {
    // Another hand points the sequence table at a page that is not there, the way a bad
    // sector would leave it: every later insert then fails as corrupt.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Changing the schema version makes the outbox's open connection reload the schema, and with
    // it the bad root page, instead of going on with the copy it has cached.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA writable_schema=ON;"
                           "UPDATE sqlite_master SET rootpage=999 WHERE name='sqlite_sequence';"
                           "PRAGMA schema_version=4242;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  LogLines log;
  outbox.Record(Event("after0"));
  outbox.Record(Event("after1"));
  ASSERT_TRUE(outbox.Flush());
  EXPECT_TRUE(outbox.Persistent());
  // Stops the test here if no line was logged, since the next checks read the first one.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("became damaged"), std::string::npos) << log.Lines()[0];
  // The writer may wake for the first event before the second is queued: one or both.
  EXPECT_NE(log.Lines()[0].find("and started a fresh one with the "), std::string::npos) << log.Lines()[0];
  EXPECT_EQ(AsideFiles(dir.Path()), 1);
  // Shows that the replacement goes on taking writes after the switch. The event named before is
  // not in the final list because it was stored in the file that was moved away.
  outbox.Record(Event("later"));
  ASSERT_TRUE(outbox.Flush());
  EXPECT_EQ(IntegrityOf(file), "ok");
  EXPECT_EQ(StoredNames(dir.Path()), (std::vector<std::string>{"after0", "after1", "later"}));
}

// When the file is fine but cannot be used, nothing is moved and no line says otherwise.
TEST(OutboxDamage, AnUnusableFileIsLeftAloneAndTheEventsStayInMemory) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& dir)> prepare;
    // Runs before the checks, so that a folder made read-only can be written again when the
    // temporary folder is cleaned up.
    std::function<void(const fs::path& dir)> undo;
  };
  const Case cases[] = {
      {"a directory in its place", [](const fs::path& dir) { fs::create_directory(OutboxDatabase::FileIn(dir)); },
       [](const fs::path&) {}},
      {"a read-only folder",
       [](const fs::path& dir) {
         // The outbox has to be written while the folder still allows it. Afterwards its files can
         // be listed and read, but none can be created or renamed there.
         WriteRealOutbox(dir);
         fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
       },
       [](const fs::path& dir) { fs::permissions(dir, fs::perms::owner_all); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string_view(c.name) == "a read-only folder" && geteuid() == 0) continue;  // root ignores modes
    test_support::TempFolder dir;
    c.prepare(dir.Path());
    const auto file = OutboxDatabase::FileIn(dir.Path());
    // Stays empty when a directory stands in the file's place, which skips the byte comparison at
    // the end.
    const std::string before = fs::is_regular_file(file) ? ReadBytes(file) : "";
    LogLines log;
    const RunOutcome run = RecordThree(dir.Path());
    c.undo(dir.Path());
    // Flush() reports success for events held in memory too, so only Persistent() tells the two
    // outcomes apart.
    EXPECT_TRUE(run.flushed);
    EXPECT_FALSE(run.persistent);
    // The streamed line is read only when the check fails, and then at least one line exists
    // because one matched.
    EXPECT_FALSE(log.Mentions("moved")) << log.Lines().front();
    EXPECT_FALSE(log.Mentions("damaged")) << log.Lines().front();
    EXPECT_FALSE(log.Mentions("lost"));
    EXPECT_EQ(AsideFiles(dir.Path()), 0);
    if (!before.empty()) {
      // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
      EXPECT_TRUE(ReadBytes(file) == before);
    }
  }
}

}  // namespace
