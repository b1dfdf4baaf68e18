/*
 * Stores analytics events in a SQLite file and survives that file going bad. Opening runs through
 * OpenChecked, which wraps the connection, checks the pages for a writer, and lets Prepare create
 * the tables and compile the statements that later calls reuse. Append and Delete each work in one
 * transaction and touch the cached row count only after the commit. Results pass through Noted,
 * which remembers the first corruption in damage_; the owner can then hand the object to
 * ReplaceDamaged, which moves the file aside and opens a fresh one.
 */
#include "platform/analytics/OutboxDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/store/PersistentFiles.h"

namespace platform {
namespace {

// Another process (the `pedalrush analytics` listing, a second game) may hold the file
// for a moment; wait rather than fail.
constexpr int kBusyTimeoutMs = 5000;

// AUTOINCREMENT never reuses an id, so id order is insertion order, and an id returned by Oldest
// cannot come to mean another row before Delete gets it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " backend TEXT NOT NULL, name TEXT NOT NULL, payload TEXT NOT NULL, time_ms INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value INTEGER NOT NULL);";

// ReadRows picks columns by position, so this order must match its indexes 0 to 4. The trailing
// space lets clauses be appended directly.
constexpr std::string_view kSelectColumns = "SELECT id, backend, name, payload, time_ms FROM events ";

// SQLite keeps the primary code in the low byte and details above it. SQLITE_CORRUPT_INDEX is 779,
// or 3 * 256 + 11, and masks to 11, SQLITE_CORRUPT.
bool IsCorruption(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  auto result = file;
  result += suffix;
  return result;
}

/// Renames the file and its -wal/-shm companions out of the way; a WAL left behind would be
/// replayed into the fresh file. Nothing when the file itself could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  auto aside = WithSuffix(file, ".damaged-" + std::to_string(stamp));
  std::error_code ec;
  // The stamp counts whole seconds, so a second damaged file within the same second gets "-2", the
  // next "-3", and earlier copies are not overwritten.
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
    aside = WithSuffix(file, ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n));
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    const auto companion = WithSuffix(file, suffix);
    if (!std::filesystem::exists(companion, ec)) continue;
    // The companions take the moved file's full name plus their suffix, because SQLite finds a WAL
    // by name; this keeps it paired with its own database.
    std::filesystem::rename(companion, WithSuffix(aside, suffix), ec);
    if (ec) std::filesystem::remove(companion, ec);
  }
  return aside;
}

std::string Kept(std::size_t queued) {
  return queued == 1 ? "the 1 event still queued" : "the " + std::to_string(queued) + " events still queued";
}

}  // namespace

std::filesystem::path OutboxDatabase::FileIn(const std::filesystem::path& dataDir) {
  return dataDir / "analytics.db";
}

// Takes ownership of `db`, which may be null after a failed open; the destructor closes it.
OutboxDatabase::OutboxDatabase(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

OutboxDatabase::~OutboxDatabase() {
  // Statements must be finalised before the connection closes.
  insert_ = {};
  trim_ = {};
  addDropped_ = {};
  oldest_ = {};
  deleteId_ = {};
  list_ = {};
  dropped_ = {};
  // Closing a null handle does nothing. With a statement still alive, sqlite3_close would return
  // SQLITE_BUSY and leave the connection open.
  sqlite3_close(db_);
}

std::unique_ptr<OutboxDatabase> OutboxDatabase::OpenChecked(const std::filesystem::path& file, int flags,
                                                            std::string& reason, bool& damaged) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  // Owned from here even when opening failed: SQLite hands out a handle to close either way.
  std::unique_ptr<OutboxDatabase> outbox(new OutboxDatabase(db, file));
  if (db != nullptr) sqlite3_busy_timeout(db, kBusyTimeoutMs);
  const bool writable = (flags & SQLITE_OPEN_READWRITE) != 0;
  damaged = false;
  // Readers skip the page check and start at Prepare, so listing stays quick. The order matters
  // for writers: the check runs before Prepare writes the schema into the file.
  if (rc == SQLITE_OK && (!writable || outbox->QuickCheck()) && outbox->Prepare(writable)) return outbox;
  damaged = IsCorruption(rc) || outbox->Damaged();
  // The recorded damage comes first because sqlite3_errmsg describes just the latest call, which
  // may not be the one that found the fault. The text is copied into `reason` while the connection
  // is still open.
  if (outbox->Damaged()) {
    reason = outbox->Damage();
  } else {
    reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
  return nullptr;
}

std::unique_ptr<OutboxDatabase> OutboxDatabase::OpenForWriting(const std::filesystem::path& file) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  std::string reason;
  bool damaged = false;
  // On failure OpenChecked has already destroyed its object, so the connection is closed before
  // MoveAside renames the file.
  if (auto outbox = OpenChecked(file, kFlags, reason, damaged)) return outbox;
  if (!damaged) {
    // Not the file's fault (a read-only folder, a directory in its place): leave it be.
    engine::log::Error("cannot use the analytics outbox " + file.string() + " (" + reason + ")");
    return nullptr;
  }
  std::string moveError;
  const auto aside = MoveAside(file, moveError);
  if (!aside) {
    engine::log::Error("analytics outbox " + file.string() + " is damaged (" + reason +
                       ") and could not be moved aside (" + moveError + ")");
    return nullptr;
  }
  // The second try has the same path but finds no file there, so SQLITE_OPEN_CREATE makes an empty
  // one. A failure now is final; there is no further retry.
  auto fresh = OpenChecked(file, kFlags, reason, damaged);
  if (fresh) {
    engine::log::Warning("analytics outbox " + file.string() + " is damaged; moved it to " + aside->string() +
                         " and started a fresh one");
  } else {
    engine::log::Error("analytics outbox " + file.string() + " is damaged; moved it to " + aside->string() +
                       " but cannot start a fresh one (" + reason + ")");
  }
  return fresh;
}

std::unique_ptr<OutboxDatabase> OutboxDatabase::ReplaceDamaged(std::unique_ptr<OutboxDatabase> damaged,
                                                               std::size_t queued) {
  // Both texts are copied because reset() below destroys the object that holds them.
  const std::filesystem::path file = damaged->File();
  const std::string damage = damaged->Damage();
  damaged.reset();  // closed before the move, so nothing writes the old file again
  const std::string intro = "analytics outbox " + file.string() + " became damaged (" + damage + "); ";
  std::string error;
  const auto aside = MoveAside(file, error);
  if (!aside) {
    engine::log::Error(intro + "could not move it aside (" + error + "); keeping " + Kept(queued) +
                       " in memory for this run");
    return nullptr;
  }
  bool freshDamaged = false;
  auto fresh = OpenChecked(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error, freshDamaged);
  if (fresh) {
    engine::log::Warning(intro + "moved it to " + aside->string() + " and started a fresh one with " + Kept(queued));
  } else {
    engine::log::Error(intro + "moved it to " + aside->string() + " but cannot start a fresh one (" + error +
                       "); keeping " + Kept(queued) + " in memory for this run");
  }
  return fresh;
}

std::unique_ptr<OutboxDatabase> OutboxDatabase::OpenForReading(const std::filesystem::path& file, std::string& error) {
  std::error_code ignored;
  // Checked first so that a run with nothing recorded gets a plain message instead of SQLite's
  // general "unable to open" error.
  if (!std::filesystem::exists(file, ignored)) {
    error = "no analytics recorded yet (" + file.string() + " does not exist)";
    return nullptr;
  }
  std::string reason;
  bool damaged = false;
  if (auto outbox = OpenChecked(file, SQLITE_OPEN_READONLY, reason, damaged)) return outbox;
  error = "cannot read the analytics outbox " + file.string() + " (" + reason + ")";
  return nullptr;
}

std::unique_ptr<OutboxDatabase> OutboxDatabase::OpenInMemory() {
  std::string reason;
  bool damaged = false;
  // SQLite treats this name as a private database in memory, gone once the connection closes. The
  // reason for a failure is dropped; callers just get null.
  return OpenChecked(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reason, damaged);
}

// Passes `ok` through so callers can return it directly. The first damage text is kept, since
// later errors tend to be consequences of it; errors such as a busy or full database leave damage_
// empty.
bool OutboxDatabase::Noted(bool ok, int code) {
  if (!ok && IsCorruption(code) && damage_.empty()) damage_ = sqlite3_errstr(code);
  return ok;
}

bool OutboxDatabase::Run(SqliteStatement& statement) {
  const bool ok = statement.Run();
  return Noted(ok, statement.ErrorCode());
}

bool OutboxDatabase::QuickCheck() {
  // quick_check reads every page without the index cross-checks integrity_check adds, which
  // keeps opening cheap on a phone; (1) stops at the first fault.
  SqliteStatement check(db_, "PRAGMA quick_check(1)");
  if (!check.Valid()) return Noted(false, sqlite3_errcode(db_));
  if (!check.Step()) return Noted(false, check.ErrorCode());
  const std::string verdict = check.ColumnText(0);
  if (verdict == "ok") return true;
  damage_ = "quick check: " + verdict;
  return false;
}

bool OutboxDatabase::Execute(const char* sql) {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  // Signals other code only after a successful commit, when the file's content has really changed.
  // The match is on the exact text, so a commit spelled differently would not signal.
  if (rc == SQLITE_OK && std::string_view(sql) == "COMMIT") PersistentFilesChanged();
  return Noted(rc == SQLITE_OK, rc);
}

bool OutboxDatabase::Prepare(bool writable) {
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // WAL keeps every committed transaction through a process kill and lets a reader list
  // while the game writes; NORMAL sync only risks the last commits on power loss.
  if (writable && !(Execute(JournalModePragma()) && Execute("PRAGMA synchronous=NORMAL") && Execute(kSchema))) {
    return false;
  }
  // In the list query an empty ?1 matches all back-ends, and ?3 carries a second name for the same
  // back-end. DESC with LIMIT selects the newest rows.
  const bool readable = Compile(oldest_, std::string(kSelectColumns) + "ORDER BY id LIMIT ?1") &&
                        Compile(list_, std::string(kSelectColumns) +
                                           "WHERE ?1 = '' OR backend = ?1 OR backend = ?3 ORDER BY id DESC LIMIT ?2") &&
                        Compile(dropped_, "SELECT value FROM meta WHERE key = 'dropped'");
  if (!readable) return false;
  // Compiled for writers only, so these members stay empty on a reading connection, where Append
  // and Delete must not be called. The upsert creates the counter row at the first drop and adds
  // to it afterwards.
  if (writable &&
      !(Compile(insert_, "INSERT INTO events(backend, name, payload, time_ms) VALUES(?1, ?2, ?3, ?4)") &&
        Compile(trim_, "DELETE FROM events WHERE id IN (SELECT id FROM events ORDER BY id LIMIT ?1)") &&
        Compile(addDropped_,
                "INSERT INTO meta(key, value) VALUES('dropped', ?1) "
                "ON CONFLICT(key) DO UPDATE SET value = value + excluded.value") &&
        Compile(deleteId_, "DELETE FROM events WHERE id = ?1"))) {
    return false;
  }
  rowCount_ = CountRows();
  // CountRows returns -1 on failure, which makes the whole open fail rather than start with a
  // wrong count.
  return rowCount_ >= 0;
}

bool OutboxDatabase::Compile(SqliteStatement& statement, const std::string& sql) {
  statement = SqliteStatement(db_, sql);
  if (statement.Valid()) return true;
  const int code = sqlite3_errcode(db_);
  // Statements that name our own tables and columns only fail to compile on a file whose
  // tables are not ours: as unusable as a corrupt one, and never going to mend itself.
  if ((code & 0xff) == SQLITE_ERROR && damage_.empty()) damage_ = std::string("unexpected layout: ") + sqlite3_errmsg(db_);
  return Noted(false, code);
}

std::int64_t OutboxDatabase::CountRows() {
  // Counting reads every page of the table, which is also how a damaged file shows itself.
  SqliteStatement count(db_, "SELECT COUNT(*) FROM events");
  if (count.Valid() && count.Step()) return count.ColumnInt(0);
  Noted(false, count.Valid() ? count.ErrorCode() : sqlite3_errcode(db_));
  return -1;
}

// Runs inside Append's transaction, so the counter and the trimmed rows are committed or rolled
// back together. Zero succeeds without a write.
bool OutboxDatabase::AddDropped(std::int64_t count) {
  if (count <= 0) return true;
  addDropped_.Bind(1, count);
  return Run(addDropped_);
}

// With 99990 rows stored, 30 new records, a maxRows of 100000 and 5 dropped earlier, the total
// reaches 100020, the 20 oldest rows go, and the counter grows by 25.
bool OutboxDatabase::Append(std::span<const AnalyticsRecord> records, std::int64_t maxRows,
                            std::int64_t droppedEarlier) {
  // IMMEDIATE takes the write lock at once, so waiting for another process happens here and not
  // halfway through the inserts.
  if (!Execute("BEGIN IMMEDIATE")) return false;
  bool ok = true;
  for (const auto& record : records) {
    insert_.Bind(1, record.backend);
    insert_.Bind(2, record.name);
    insert_.Bind(3, record.payload);
    insert_.Bind(4, record.timeMs);
    if (!(ok = Run(insert_))) break;
  }
  std::int64_t rows = rowCount_ + static_cast<std::int64_t>(records.size());
  std::int64_t trimmed = 0;
  if (ok && maxRows > 0 && rows > maxRows) {
    trim_.Bind(1, rows - maxRows);
    ok = Run(trim_);
    // Must be read before AddDropped runs, because sqlite3_changes reports the latest write
    // statement only.
    trimmed = sqlite3_changes(db_);
    rows -= trimmed;
  }
  ok = ok && AddDropped(droppedEarlier + trimmed) && Execute("COMMIT");
  if (!ok) {
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail. If
    // SQLite has already rolled back, this returns an ordinary error that Noted ignores.
    Execute("ROLLBACK");
    return false;
  }
  rowCount_ = rows;
  return true;
}

std::vector<AnalyticsRecord> OutboxDatabase::ReadRows(SqliteStatement& statement) {
  std::vector<AnalyticsRecord> rows;
  while (statement.Step()) {
    rows.push_back({.id = statement.ColumnInt(0),
                    .backend = std::string(CurrentBackendName(statement.ColumnText(1))),
                    .name = statement.ColumnText(2),
                    .payload = statement.ColumnText(3),
                    .timeMs = statement.ColumnInt(4)});
  }
  // Step returns false both at the end and on an error, so the two are told apart here. Rows read
  // before an error are still returned; Damaged() shows whether corruption cut the list short.
  Noted(!statement.Failed(), statement.ErrorCode());
  // Ends the read, which would otherwise hold its snapshot open, and readies the statement for its
  // next use.
  statement.Reset();
  return rows;
}

std::vector<AnalyticsRecord> OutboxDatabase::Oldest(std::size_t limit) {
  oldest_.Bind(1, static_cast<std::int64_t>(limit));
  return ReadRows(oldest_);
}

bool OutboxDatabase::Delete(std::span<const std::int64_t> ids) {
  if (!Execute("BEGIN IMMEDIATE")) return false;
  std::int64_t removed = 0;
  bool ok = true;
  for (auto id : ids) {
    deleteId_.Bind(1, id);
    if (!(ok = Run(deleteId_))) break;
    // An id that is no longer stored changes 0 rows and is not an error: three ids with one
    // already trimmed lower rowCount_ by 2.
    removed += sqlite3_changes(db_);
  }
  if (!(ok && Execute("COMMIT"))) {
    Execute("ROLLBACK");
    return false;
  }
  rowCount_ -= removed;
  return true;
}

std::vector<AnalyticsRecord> OutboxDatabase::List(const OutboxQuery& query) {
  list_.Bind(1, std::string_view(query.backend));
  list_.Bind(3, LegacyBackendName(query.backend));
  // SQLite reads a negative LIMIT as no limit, which turns a lastN of 0 into "all"; binding 0
  // itself would return nothing.
  list_.Bind(2, query.lastN == 0 ? std::int64_t{-1} : static_cast<std::int64_t>(query.lastN));
  auto rows = ReadRows(list_);
  // The query yields newest first: with ids 7, 8, 9 and a lastN of 2 it gives 9, 8, turned here
  // into 8, 9.
  std::reverse(rows.begin(), rows.end());
  return rows;
}

std::int64_t OutboxDatabase::DroppedCount() {
  std::int64_t count = 0;
  // There is no counter row until something has been dropped, so no result means 0.
  if (dropped_.Step()) count = dropped_.ColumnInt(0);
  Noted(!dropped_.Failed(), dropped_.ErrorCode());
  dropped_.Reset();
  return count;
}

}  // namespace platform
