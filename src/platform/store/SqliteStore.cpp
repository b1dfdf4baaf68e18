#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <cctype>
#include <climits>
#include <ctime>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "platform/store/PersistentFiles.h"
#include "platform/store/WalCheckpointer.h"

namespace platform {

struct SqliteConnection {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;

  SqliteConnection() = default;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  // Closing the last connection checkpoints the WAL back into the main file.
  ~SqliteConnection() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(erase);
    sqlite3_close_v2(db);
  }
};

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int, std::less<>>;

// Another copy of the game may hold the write lock for a moment (a checkpoint); waiting a
// little beats dropping the player's progress to memory.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO progress(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM progress WHERE key = ?1";

// Damaged: the file's content is unusable, so it is moved aside and a fresh one started.
// Unavailable: the file may be fine but we cannot use it now (locked, no permission, disk
// error); it is left untouched and the session runs from memory.
enum class Verdict { Ok, Damaged, Unavailable };

struct Failure {
  Verdict verdict;
  std::string reason;
};
using Outcome = std::optional<Failure>;

Failure FromCode(sqlite3* db, int rc, std::string_view step) {
  const int primary = rc & 0xff;
  const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  std::string reason(step);
  reason += ": ";
  reason += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return {damaged ? Verdict::Damaged : Verdict::Unavailable, std::move(reason)};
}

using RowVisitor = std::function<void(sqlite3_stmt*)>;

/// Runs a fixed statement (no parameters) and hands every result row to `visit`.
Outcome ForEachRow(sqlite3* db, const char* sql, const RowVisitor& visit) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return FromCode(db, rc, sql);
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (visit) visit(stmt);
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return FromCode(db, rc, sql);
  return std::nullopt;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text == nullptr ? std::string() : std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Durability: WAL with synchronous=NORMAL. A commit is appended to the -wal file with
// write() before SetInt returns, so it sits in the kernel's page cache and survives the game
// being killed (SIGKILL, a crash, the phone reclaiming the app). What it does not promise is
// the last few commits across a power cut or kernel panic: those are only fsync'ed at
// checkpoints. The file stays consistent either way. FULL would fsync every SetInt, which
// costs milliseconds on the main thread for a guarantee a game's progress does not need.
// Runs after the checks, so a file we end up moving aside is moved exactly as we found it.
Outcome ConfigureJournal(sqlite3* db) {
  if (auto failed = ForEachRow(db, JournalModePragma(), nullptr)) return failed;
  return ForEachRow(db, "PRAGMA synchronous=NORMAL", nullptr);
}

Outcome CheckIntegrity(sqlite3* db) {
  std::string verdict;
  auto failed = ForEachRow(db, "PRAGMA integrity_check", [&](sqlite3_stmt* row) {
    if (verdict.empty()) verdict = ColumnText(row, 0);
  });
  if (failed) return failed;
  if (verdict != "ok") return Failure{Verdict::Damaged, "integrity check failed: " + verdict};
  return std::nullopt;
}

struct Column {
  std::string name;
  std::string type;
  bool primaryKey;
};

bool IsOurTable(const std::vector<Column>& columns) {
  return columns.size() == 2 && columns[0].name == "key" && columns[0].type == "TEXT" && columns[0].primaryKey &&
         columns[1].name == "value" && columns[1].type == "INTEGER" && !columns[1].primaryKey;
}

/// Checks an existing file holds exactly our table's shape; `empty` is set for a new file.
Outcome CheckSchema(sqlite3* db, bool& empty) {
  std::vector<Column> columns;
  auto failed = ForEachRow(db, "PRAGMA table_info(progress)", [&](sqlite3_stmt* row) {
    columns.push_back({ColumnText(row, 1), Upper(ColumnText(row, 2)), sqlite3_column_int(row, 5) != 0});
  });
  if (failed) return failed;
  if (!columns.empty()) {
    empty = false;
    if (IsOurTable(columns)) return std::nullopt;
    return Failure{Verdict::Damaged, "the progress table has an unexpected layout"};
  }
  int objects = 0;
  failed = ForEachRow(db, "SELECT count(*) FROM sqlite_master", [&](sqlite3_stmt* row) {
    objects = sqlite3_column_int(row, 0);
  });
  if (failed) return failed;
  empty = objects == 0;
  if (!empty) return Failure{Verdict::Damaged, "it is some other database, with no progress table"};
  return std::nullopt;
}

/// Reads every row; rows that are not a text key with a 32-bit value are counted, not loaded.
Outcome LoadValues(sqlite3* db, Values& values, int& skipped) {
  return ForEachRow(db, "SELECT key, value FROM progress", [&](sqlite3_stmt* row) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 1);
    const bool usable = sqlite3_column_type(row, 0) == SQLITE_TEXT && sqlite3_column_type(row, 1) == SQLITE_INTEGER &&
                        value >= INT_MIN && value <= INT_MAX;
    if (usable) {
      values.insert_or_assign(ColumnText(row, 0), static_cast<int>(value));
    } else {
      ++skipped;
    }
  });
}

Outcome Prepare(SqliteConnection& connection) {
  for (auto [sql, stmt] : {std::pair{kUpsert, &connection.upsert}, std::pair{kDelete, &connection.erase}}) {
    const int rc = sqlite3_prepare_v3(connection.db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) return FromCode(connection.db, rc, sql);
  }
  return std::nullopt;
}

struct Attempt {
  Outcome failure;
  std::unique_ptr<SqliteConnection> connection;
  Values values;
  int skippedRows = 0;
};

/// Reads and checks the file before anything is written to it, then switches on the journal.
Outcome OpenChecked(const fs::path& file, SqliteConnection& connection, Attempt& attempt) {
  const int rc = sqlite3_open_v2(file.c_str(), &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return FromCode(connection.db, rc, "open");
  sqlite3* db = connection.db;
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  bool empty = false;
  if (auto failed = CheckIntegrity(db)) return failed;
  if (auto failed = CheckSchema(db, empty)) return failed;
  if (!empty) {
    if (auto failed = LoadValues(db, attempt.values, attempt.skippedRows)) return failed;
  }
  if (auto failed = ConfigureJournal(db)) return failed;
  if (empty) {
    if (auto failed = ForEachRow(db, kCreateTable, nullptr)) return failed;
  }
  return Prepare(connection);
}

Attempt TryOpen(const fs::path& file) {
  Attempt attempt;
  attempt.connection = std::make_unique<SqliteConnection>();
  attempt.failure = OpenChecked(file, *attempt.connection, attempt);
  if (attempt.failure) attempt.connection.reset();
  return attempt;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

fs::path FreeDamagedName(const fs::path& file) {
  const std::string stamp = ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  fs::path target = WithSuffix(file, stamp);
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec) || fs::exists(WithSuffix(target, "-wal"), ec); ++n) {
    target = WithSuffix(file, stamp + "-" + std::to_string(n));
  }
  return target;
}

/// Renames the file and its -wal/-shm companions; a WAL left behind would be replayed into
/// the fresh file, so failing to move it fails the whole move.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  const fs::path target = FreeDamagedName(file);
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  for (const char* companion : {"-wal", "-shm"}) {
    const fs::path source = WithSuffix(file, companion);
    if (!fs::exists(source, ec)) continue;
    fs::rename(source, WithSuffix(target, companion), ec);
    if (ec) {
      error = "cannot move " + source.string() + ": " + ec.message();
      return std::nullopt;
    }
  }
  return target;
}

}  // namespace

// Brackets a write, so that the checkpoint thread never starts the log over under it.
class SqliteStore::WriteScope {
 public:
  explicit WriteScope(WalCheckpointer* checkpointer) : checkpointer_(checkpointer) {
    if (checkpointer_) checkpointer_->BeginWrite();
  }
  ~WriteScope() {
    if (checkpointer_) checkpointer_->EndWrite();
  }
  WriteScope(const WriteScope&) = delete;
  WriteScope& operator=(const WriteScope&) = delete;

 private:
  WalCheckpointer* checkpointer_;
};

SqliteStore::SqliteStore(fs::path file, std::unique_ptr<SqliteConnection> connection, Values values)
    : file_(std::move(file)), connection_(std::move(connection)), values_(std::move(values)) {
#ifndef PEDALRUSH_NO_THREADS
  // Without threads the file keeps a rollback journal (JournalModePragma): nothing to checkpoint.
  if (connection_) checkpointer_ = WalCheckpointer::Start(file_, connection_->db);
#endif
}

SqliteStore::~SqliteStore() = default;

long SqliteStore::Checkpoints() const { return checkpointer_ ? checkpointer_->Checkpoints() : 0; }

bool SqliteStore::CheckpointsIdle() const { return !checkpointer_ || checkpointer_->Idle(); }

long SqliteStore::LogRestarts() const { return checkpointer_ ? checkpointer_->Restarts() : 0; }

std::unique_ptr<SqliteStore> SqliteStore::InMemory(fs::path file, std::string_view reason) {
  engine::log::Warning("cannot keep progress in " + file.string() + " (" + std::string(reason) +
                       "); progress will last only until the game quits");
  return std::unique_ptr<SqliteStore>(new SqliteStore(std::move(file), nullptr, {}));
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& dir) {
  const fs::path file = dir / kFileName;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return InMemory(file, "cannot create its folder: " + ec.message());

  Attempt attempt = TryOpen(file);
  if (attempt.failure && attempt.failure->verdict == Verdict::Damaged) {
    std::string moveError;
    const auto movedTo = MoveAside(file, moveError);
    if (!movedTo) return InMemory(file, attempt.failure->reason + "; could not move it aside: " + moveError);
    engine::log::Warning("progress file " + file.string() + " is damaged (" + attempt.failure->reason +
                         "); moved it to " + movedTo->string() + " and starting with no saved progress");
    attempt = TryOpen(file);
  }
  if (attempt.failure) return InMemory(file, attempt.failure->reason);
  if (attempt.skippedRows > 0) {
    engine::log::Warning("progress file " + file.string() + ": ignored " + std::to_string(attempt.skippedRows) +
                         " entries that are not whole numbers");
  }
  return std::unique_ptr<SqliteStore>(
      new SqliteStore(file, std::move(attempt.connection), std::move(attempt.values)));
}

int SqliteStore::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool SqliteStore::HasKey(std::string_view key) const { return values_.contains(key); }

void SqliteStore::SetInt(std::string_view key, int value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  Persist(false, key, value);
}

void SqliteStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  Persist(true, key, 0);
}

// The in-memory copy is updated even when the write fails, so the session stays coherent;
// the player is told once per run of failures rather than once per frame.
void SqliteStore::Persist(bool erase, std::string_view key, int value) {
  if (!connection_) return;
  const WriteScope scope(checkpointer_.get());
  sqlite3_stmt* stmt = erase ? connection_->erase : connection_->upsert;
  // An empty view may carry a null pointer, which SQLite would bind as NULL, not "".
  const char* text = key.data() != nullptr ? key.data() : "";
  int rc = sqlite3_bind_text64(stmt, 1, text, key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc == SQLITE_OK && !erase) rc = sqlite3_bind_int(stmt, 2, value);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(connection_->db);
  const std::string error = rc == SQLITE_OK ? std::string() : sqlite3_errmsg(connection_->db);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  NoteWrite(rc, error);
}

void SqliteStore::NoteWrite(int rc, const std::string& error) {
  if (rc != SQLITE_OK && !writesFailing_) {
    engine::log::Warning("could not save progress to " + file_.string() + " (" + error +
                         "); keeping changes for this session only");
  } else if (rc == SQLITE_OK && writesFailing_) {
    engine::log::Info("saving progress to " + file_.string() + " works again");
  }
  writesFailing_ = rc != SQLITE_OK;
  // Outside a transaction the write just committed.
  if (rc == SQLITE_OK && sqlite3_get_autocommit(connection_->db) != 0) PersistentFilesChanged();
}

void SqliteStore::BeginBatch() {
  if (batchDepth_++ > 0 || !connection_) return;
  // The whole batch is one write to the checkpoint thread: it holds the write lock throughout.
  batchScope_ = std::make_unique<WriteScope>(checkpointer_.get());
  const int rc = sqlite3_exec(connection_->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  batchOpen_ = rc == SQLITE_OK;
  // Without the transaction each write still goes through on its own.
  if (!batchOpen_) NoteWrite(rc, sqlite3_errmsg(connection_->db));
}

void SqliteStore::EndBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  const std::unique_ptr<WriteScope> scope = std::move(batchScope_);
  if (!batchOpen_) return;
  batchOpen_ = false;
  const int rc = sqlite3_exec(connection_->db, "COMMIT", nullptr, nullptr, nullptr);
  const std::string error = rc == SQLITE_OK ? std::string() : sqlite3_errmsg(connection_->db);
  // A failed write may already have ended the transaction; otherwise end it here.
  if (rc != SQLITE_OK && sqlite3_get_autocommit(connection_->db) == 0)
    sqlite3_exec(connection_->db, "ROLLBACK", nullptr, nullptr, nullptr);
  NoteWrite(rc, error);
}

}  // namespace platform
