// The progress file on disk: values survive a restart, and a bad file never stops the game.
#include "platform/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "StoreTestSupport.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

fs::path DbFile(const fs::path& dir) { return dir / SqliteStore::kFileName; }

// Goes to SQLite directly rather than through the store, so a test can plant tables and rows of
// its own choosing. The file is created if it is missing. A failed ASSERT leaves only this helper,
// not the test that called it.
void RawExec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  // Stays null when the statements succeed, and sqlite3_free does nothing on null.
  sqlite3_free(error);
  sqlite3_close(db);
}

std::vector<std::string> RawKeys(const fs::path& file) {
  sqlite3* db = nullptr;
  std::vector<std::string> keys;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return keys;
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT key FROM progress", -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    // The length is passed along because a key may contain a NUL byte: built from the pointer
    // alone, "nul\0inside" would come back as "nul".
    keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                      static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return keys;
}

/// Files in `dir` whose name starts with progress.db.damaged-.
std::vector<fs::path> DamagedFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // Companions are left out so that one damaged database counts once, whether or not its -wal
    // and -shm were moved with it.
    if (name.starts_with("progress.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      found.push_back(entry.path());
    }
  }
  // A directory iterator gives no fixed order; sorting makes the result repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

/// A real, closed progress file holding `count` keys with long names (several pages).
void WriteRealDb(const fs::path& dir, int count) {
  // The store is destroyed on return, so callers may then cut or overwrite the file's bytes with
  // no connection open on it.
  auto store = SqliteStore::Open(dir);
  // With 300 keys the names alone take 14,590 bytes, more than three pages of 4096, which leaves
  // the damage cases room beyond the first page.
  for (int i = 0; i < count; ++i) store->SetInt("level." + std::to_string(i) + std::string(40, 'x'), i);
  store->SetInt("probe", 1234);
}

// The same seed gives the same bytes on every run, so a failing case can be repeated.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
  return bytes;
}

// The folder is a fixture member, so it outlives the stores a test body holds as locals and is
// removed only after they have closed.
class SqliteStoreTest : public ::testing::Test {
 protected:
  test_support::TempFolder scratch;
  const fs::path& Dir() const { return scratch.Path(); }
};

TEST_F(SqliteStoreTest, ReopenKeepsValuesAndDeletions) {
  {
    auto store = SqliteStore::Open(Dir());
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("best.time", 4711);
    store->SetInt("coins", 5);
    store->SetInt("coins", 9);
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  // The first store went out of scope above, so these values can only come from the file.
  auto reopened = SqliteStore::Open(Dir());
  EXPECT_EQ(reopened->GetInt("best.time"), 4711);
  EXPECT_EQ(reopened->GetInt("coins"), 9);
  EXPECT_FALSE(reopened->HasKey("gone"));
}

TEST_F(SqliteStoreTest, OddKeysAreStoredLiterally) {
  // Quotes, SQL text, wildcards, the empty key and non-ASCII text must all pass through unchanged.
  // The last key needs its explicit length of 10 (3 + 1 + 6), or the string would end at the NUL.
  const std::vector<std::string> keys = {
      "it's",
      "say \"hi\"",
      "two words",
      " padded ",
      "",
      "ünïcødé ключ 鍵 🚲",
      "'); DROP TABLE progress; --",
      "100%_done\\",
      std::string("nul\0inside", 10),
  };
  {
    auto store = SqliteStore::Open(Dir());
    // Each key gets a value of its own, so two keys folded into one would show up as a wrong
    // number.
    for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i) + 1);
  }
  auto reopened = SqliteStore::Open(Dir());
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(reopened->GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
  // Closes the store before the file is read through a separate connection.
  reopened.reset();
  const auto raw = RawKeys(DbFile(Dir()));
  // Compared as sets because the SELECT has no ORDER BY and may return rows in any order.
  EXPECT_EQ(std::set<std::string>(raw.begin(), raw.end()), std::set<std::string>(keys.begin(), keys.end()));
}

// SQLite itself treats a zero-length file as a valid empty database, so there must be no warning
// and nothing moved aside.
TEST_F(SqliteStoreTest, EmptyFileIsAFreshStoreNotDamage) {
  WriteBytes(DbFile(Dir()), "");
  test::WarningLog log;
  auto store = SqliteStore::Open(Dir());
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(DamagedFiles(Dir()).empty());
}

// One way to spoil a progress file. `apply` must leave a file at DbFile(dir), since the test reads
// it back before opening the store.
struct Damage {
  const char* name;
  std::function<void(const fs::path& dir)> apply;
};

void Truncate(const fs::path& file, std::function<uintmax_t(uintmax_t)> newSize) {
  fs::resize_file(file, newSize(fs::file_size(file)));
}

// The cases run from files that are not SQLite at all, through real files cut or overwritten, to
// sound SQLite databases whose tables are not the store's. HeaderThenGarbage starts with the
// genuine 16-byte signature and fills up to 8192 bytes, so checking the signature alone would not
// catch it.
const Damage kDamages[] = {
    {"RandomBytes", [](const fs::path& dir) { WriteBytes(DbFile(dir), RandomBytes(4096, 7)); }},
    {"PlainText", [](const fs::path& dir) { WriteBytes(DbFile(dir), "this is not a database\n"); }},
    {"HeaderThenGarbage",
     [](const fs::path& dir) { WriteBytes(DbFile(dir), std::string("SQLite format 3\0", 16) + RandomBytes(8176, 3)); }},
    {"TruncatedInsideHeader",
     [](const fs::path& dir) {
       WriteRealDb(dir, 300);
       // SQLite's header is 100 bytes long, so 60 ends inside it.
       Truncate(DbFile(dir), [](uintmax_t) { return 60; });
     }},
    {"TruncatedToHalf",
     [](const fs::path& dir) {
       WriteRealDb(dir, 300);
       Truncate(DbFile(dir), [](uintmax_t size) { return size / 2; });
     }},
    {"TruncatedMidPage",
     [](const fs::path& dir) {
       WriteRealDb(dir, 300);
       // Cuts off less than one page, so the file no longer ends on a page boundary.
       Truncate(DbFile(dir), [](uintmax_t size) { return size - 1000; });
     }},
    {"OverwrittenPage",
     [](const fs::path& dir) {
       WriteRealDb(dir, 300);
       std::string bytes = ReadBytes(DbFile(dir));
       const std::string noise = RandomBytes(4096, 11);
       // Replaces bytes 4096 to 8191, the second page. The header page and the file size stay as
       // they were.
       bytes.replace(4096, noise.size(), noise);
       WriteBytes(DbFile(dir), bytes);
     }},
    {"SomeOtherDatabase",
     [](const fs::path& dir) { RawExec(DbFile(dir), "CREATE TABLE scores(name TEXT, points REAL)"); }},
    {"ProgressTableWithOtherLayout",
     [](const fs::path& dir) { RawExec(DbFile(dir), "CREATE TABLE progress(id INTEGER PRIMARY KEY, key TEXT, value BLOB)"); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedFileTest : public SqliteStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsMovedAsideAndTheStoreStartsEmptyAndWorking) {
  // Damage comes first, then the copy, then the listener: some cases open a store themselves, and
  // only what the Open under test logs should be counted.
  GetParam().apply(Dir());
  const std::string original = ReadBytes(DbFile(Dir()));
  test::WarningLog log;

  auto store = SqliteStore::Open(Dir());

  ASSERT_TRUE(store->IsPersistent());
  EXPECT_FALSE(store->HasKey("probe"));
  // Must be an ASSERT, because the next lines index the first entry.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("damaged"), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find(DbFile(Dir()).string()), std::string::npos) << log.Lines()[0];
  const auto moved = DamagedFiles(Dir());
  ASSERT_EQ(moved.size(), 1u);
  // Compared inside EXPECT_TRUE so that a mismatch does not print kilobytes of binary data.
  EXPECT_TRUE(ReadBytes(moved[0]) == original) << "the damaged file must be kept as it was";

  store->SetInt("after.recovery", 77);
  store.reset();
  // A second open must be silent: the replacement file has to pass the same checks that rejected
  // the damaged one.
  test::WarningLog reopenLog;
  EXPECT_EQ(SqliteStore::Open(Dir())->GetInt("after.recovery"), 77);
  EXPECT_TRUE(reopenLog.Lines().empty());
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& test) { return std::string(test.param.name); });

// Random bytes over any one page of a real file, each page in turn: the damage is found
// at open, whatever the page held, and the store starts over in a sound file.
TEST_F(SqliteStoreTest, RandomBytesOverAnyPageAreFoundAndTheFileMovedAside) {
  test_support::TempFolder sample;
  WriteRealDb(sample.Path(), 300);
  const std::string pristine = ReadBytes(DbFile(sample.Path()));
  constexpr size_t kPage = 4096;
  // Makes sure the loop reaches pages beyond the header page.
  ASSERT_GE(pristine.size(), 4 * kPage);
  for (size_t page = 0; page < pristine.size() / kPage; ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    // A new folder for each page keeps the expected count of moved files at one.
    test_support::TempFolder dir;
    std::string bytes = pristine;
    // Page index 2, for example, overwrites bytes 8192 to 12287 with noise from seed 42.
    bytes.replace(page * kPage, kPage, RandomBytes(kPage, 40 + static_cast<unsigned>(page)));
    WriteBytes(DbFile(dir.Path()), bytes);
    test::WarningLog log;
    auto store = SqliteStore::Open(dir.Path());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(DamagedFiles(dir.Path()).size(), 1u);
    store->SetInt("fresh", 1);
    store.reset();
    EXPECT_EQ(SqliteStore::Open(dir.Path())->GetInt("fresh"), 1);
  }
}

// Leftover -wal/-shm files of the damaged file must not leak into the fresh one.
TEST_F(SqliteStoreTest, DamagedFileWithCompanionsStillGivesAWorkingFreshFile) {
  // `+=` appends to the file name itself, whereas `/` would name an entry below it.
  const fs::path wal = fs::path(DbFile(Dir())) += "-wal";
  const fs::path shm = fs::path(DbFile(Dir())) += "-shm";
  const std::string staleWal = RandomBytes(8192, 6);
  WriteBytes(DbFile(Dir()), RandomBytes(4096, 5));
  WriteBytes(wal, staleWal);
  WriteBytes(shm, RandomBytes(32768, 8));
  {
    auto store = SqliteStore::Open(Dir());
    ASSERT_TRUE(store->IsPersistent());
    // A -wal file may exist here, since the fresh database can have its own; it just must not hold
    // the stale bytes.
    EXPECT_FALSE(fs::exists(wal) && ReadBytes(wal) == staleWal);
    store->SetInt("fresh", 1);
  }
  EXPECT_EQ(SqliteStore::Open(Dir())->GetInt("fresh"), 1);
  EXPECT_EQ(DamagedFiles(Dir()).size(), 1u);
}

TEST_F(SqliteStoreTest, RepeatedDamageKeepsEveryMovedAsideFile) {
  for (unsigned round = 0; round < 2; ++round) {
    WriteBytes(DbFile(Dir()), RandomBytes(2048, round));
    // The temporary store closes at the end of this statement, before the next round overwrites
    // the file. The second move must not replace the first moved file.
    ASSERT_TRUE(SqliteStore::Open(Dir())->IsPersistent());
  }
  EXPECT_EQ(DamagedFiles(Dir()).size(), 2u);
}

TEST_F(SqliteStoreTest, RowsThatAreNotWholeNumbersAreIgnoredWithOneWarning) {
  WriteRealDb(Dir(), 1);
  // 1099511627776 is 2^40, a whole number but too large for a 32-bit int.
  RawExec(DbFile(Dir()), "INSERT INTO progress VALUES('text', 'abc'), ('huge', 1099511627776), ('real', 1.5)");
  test::WarningLog log;
  auto store = SqliteStore::Open(Dir());
  EXPECT_EQ(store->GetInt("probe"), 1234);
  EXPECT_FALSE(store->HasKey("text"));
  EXPECT_FALSE(store->HasKey("huge"));
  EXPECT_FALSE(store->HasKey("real"));
  EXPECT_EQ(log.Lines().size(), 1u);
  // Writing a key whose row was ignored must replace that row, so the reopened store reads 5.
  store->SetInt("huge", 5);
  store.reset();
  EXPECT_EQ(SqliteStore::Open(Dir())->GetInt("huge"), 5);
}

// When the folder cannot be used the game still runs; what is there stays untouched.
TEST_F(SqliteStoreTest, UnusableFolderFallsBackToMemoryWithOneWarning) {
  // `prepare` builds the obstacle below the given root and returns the folder to open.
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path&)> prepare;
  };
  const Case cases[] = {
      {"folder path runs through a file",
       [](const fs::path& root) {
         WriteBytes(root / "plain-file", "x");
         return root / "plain-file" / "pedalrush";
       }},
      {"progress.db is a folder",
       [](const fs::path& root) {
         fs::create_directories(DbFile(root / "dir-db"));
         return root / "dir-db";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = c.prepare(Dir());
    test::WarningLog log;
    auto store = SqliteStore::Open(dir);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(log.Lines().size(), 1u);
    store->SetInt("coins", 3);
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_TRUE(DamagedFiles(Dir()).empty());
  }
  EXPECT_TRUE(fs::is_directory(DbFile(Dir() / "dir-db")));
}

TEST_F(SqliteStoreTest, ReadOnlyFolderFallsBackToMemoryAndLeavesTheFileAlone) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  WriteRealDb(Dir(), 1);
  const std::string before = ReadBytes(DbFile(Dir()));
  // Without write permission the file can still be read, but nothing can be created or renamed in
  // the folder.
  fs::permissions(Dir(), fs::perms::owner_read | fs::perms::owner_exec);
  test::WarningLog log;
  auto store = SqliteStore::Open(Dir());
  // Restored before any check, so the scratch folder can be removed even if one fails.
  fs::permissions(Dir(), fs::perms::owner_all);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(ReadBytes(DbFile(Dir())) == before);
}

TEST_F(SqliteStoreTest, ABatchReachesTheFileWhenTheOutermostBatchEnds) {
  auto store = SqliteStore::Open(Dir());
  // Opens a second store on the same file, which sees only committed data; -1 means the key is not
  // there yet.
  auto committed = [&] { return SqliteStore::Open(Dir())->GetInt("b", -1); };
  {
    StoreBatch outer(*store);
    store->SetInt("a", 1);
    {
      // Ending this inner batch must not commit, as the outer one is still open.
      StoreBatch inner(*store);
      store->SetInt("b", 2);
    }
    EXPECT_EQ(store->GetInt("b"), 2) << "reads see a write at once";
    EXPECT_EQ(committed(), -1) << "nothing is on disk before the outer batch ends";
  }
  EXPECT_EQ(committed(), 2);
}

// Writes that fail in the middle of a run (here: the file may not grow any more, as on a
// full disk) cost one warning; the session keeps its values, and one line says when
// saving works again.
TEST_F(SqliteStoreTest, WritesFailingMidRunWarnOnceKeepTheSessionsValuesAndSayWhenTheyWorkAgain) {
  auto store = SqliteStore::Open(Dir());
  store->SetInt("before", 1);
  std::vector<std::pair<engine::log::Level, std::string>> lines;
  // WarningLog drops Info lines, and the message that saving works again is one, so this test
  // listens for itself.
  const int listener = engine::log::AddListener(
      [&lines](engine::log::Level level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Growing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error instead.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit tight = limit;
  // Only the soft limit is lowered; the hard limit stays, so the old value can be put back below.
  tight.rlim_cur = 1;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  for (int i = 0; i < 3; ++i) store->SetInt("during" + std::to_string(i) + std::string(2000, 'k'), i + 10);
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, oldHandler);
  // Counted before the next write, to tell lines logged during the failure from those logged on
  // recovery.
  const auto failedLines = lines.size();
  store->SetInt("after", 3);
  engine::log::RemoveListener(listener);

  ASSERT_EQ(failedLines, 1u);
  EXPECT_EQ(lines[0].first, engine::log::Level::Warning);
  EXPECT_NE(lines[0].second.find("could not save progress"), std::string::npos) << lines[0].second;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(store->GetInt("during" + std::to_string(i) + std::string(2000, 'k')), i + 10);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].first, engine::log::Level::Info);
  EXPECT_NE(lines[1].second.find("works again"), std::string::npos) << lines[1].second;
  store.reset();
  auto reopened = SqliteStore::Open(Dir());
  EXPECT_EQ(reopened->GetInt("before"), 1);
  EXPECT_EQ(reopened->GetInt("after"), 3);
}

}  // namespace
}  // namespace platform
