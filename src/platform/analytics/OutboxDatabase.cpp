#include "platform/analytics/OutboxDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {
namespace {

// Another process (the `pedalrush analytics` listing, a second game) may hold the file
// for a moment; wait rather than fail.
constexpr int kBusyTimeoutMs = 5000;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " backend TEXT NOT NULL, name TEXT NOT NULL, payload TEXT NOT NULL, time_ms INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value INTEGER NOT NULL);";

constexpr std::string_view kSelectColumns = "SELECT id, backend, name, payload, time_ms FROM events ";

void MoveAside(const std::filesystem::path& file) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  auto aside = file;
  aside += ".damaged-" + std::to_string(stamp);
  std::error_code ignored;
  std::filesystem::rename(file, aside, ignored);
  for (const char* suffix : {"-wal", "-shm"}) {
    auto companion = file;
    companion += suffix;
    std::filesystem::remove(companion, ignored);
  }
  engine::log::Warning("analytics outbox " + file.string() + " is damaged; moved it to " + aside.string() +
                       " and started a fresh one");
}

}  // namespace

std::filesystem::path OutboxDatabase::FileIn(const std::filesystem::path& dataDir) {
  return dataDir / "analytics.db";
}

OutboxDatabase::OutboxDatabase(sqlite3* db) : db_(db) {}

OutboxDatabase::~OutboxDatabase() {
  // Statements must be finalised before the connection closes.
  insert_ = {};
  trim_ = {};
  addDropped_ = {};
  oldest_ = {};
  deleteId_ = {};
  list_ = {};
  dropped_ = {};
  sqlite3_close(db_);
}

namespace {

std::unique_ptr<sqlite3, decltype(&sqlite3_close)> OpenConnection(const std::string& path, int flags) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> owned(db, &sqlite3_close);
  if (rc != SQLITE_OK) owned.reset();
  return owned;
}

}  // namespace

std::unique_ptr<OutboxDatabase> OutboxDatabase::OpenForWriting(const std::filesystem::path& file) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  const auto tryOpen = [&]() -> std::unique_ptr<OutboxDatabase> {
    auto connection = OpenConnection(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!connection) return nullptr;
    std::unique_ptr<OutboxDatabase> outbox(new OutboxDatabase(connection.release()));
    return outbox->Prepare(true) ? std::move(outbox) : nullptr;
  };
  if (auto outbox = tryOpen()) return outbox;
  if (std::filesystem::exists(file, ignored)) {
    MoveAside(file);
    if (auto outbox = tryOpen()) return outbox;
  }
  engine::log::Error("cannot create the analytics outbox " + file.string());
  return nullptr;
}

std::unique_ptr<OutboxDatabase> OutboxDatabase::OpenForReading(const std::filesystem::path& file, std::string& error) {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) {
    error = "no analytics recorded yet (" + file.string() + " does not exist)";
    return nullptr;
  }
  auto connection = OpenConnection(file.string(), SQLITE_OPEN_READONLY);
  if (connection) {
    std::unique_ptr<OutboxDatabase> outbox(new OutboxDatabase(connection.release()));
    if (outbox->Prepare(false)) return outbox;
  }
  error = "cannot read the analytics outbox " + file.string();
  return nullptr;
}

std::unique_ptr<OutboxDatabase> OutboxDatabase::OpenInMemory() {
  auto connection = OpenConnection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!connection) return nullptr;
  std::unique_ptr<OutboxDatabase> outbox(new OutboxDatabase(connection.release()));
  return outbox->Prepare(true) ? std::move(outbox) : nullptr;
}

bool OutboxDatabase::Execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool OutboxDatabase::Prepare(bool writable) {
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // WAL keeps every committed transaction through a process kill and lets a reader list
  // while the game writes; NORMAL sync only risks the last commits on power loss.
  if (writable && !(Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA synchronous=NORMAL") && Execute(kSchema))) {
    return false;
  }
  insert_ = SqliteStatement(db_, "INSERT INTO events(backend, name, payload, time_ms) VALUES(?1, ?2, ?3, ?4)");
  trim_ = SqliteStatement(db_, "DELETE FROM events WHERE id IN (SELECT id FROM events ORDER BY id LIMIT ?1)");
  addDropped_ = SqliteStatement(db_,
                                "INSERT INTO meta(key, value) VALUES('dropped', ?1) "
                                "ON CONFLICT(key) DO UPDATE SET value = value + excluded.value");
  oldest_ = SqliteStatement(db_, std::string(kSelectColumns) + "ORDER BY id LIMIT ?1");
  deleteId_ = SqliteStatement(db_, "DELETE FROM events WHERE id = ?1");
  list_ = SqliteStatement(db_, std::string(kSelectColumns) + "WHERE ?1 = '' OR backend = ?1 OR backend = ?3 ORDER BY id DESC LIMIT ?2");
  dropped_ = SqliteStatement(db_, "SELECT value FROM meta WHERE key = 'dropped'");
  if (!oldest_.Valid() || !list_.Valid() || !dropped_.Valid()) return false;
  if (writable && !(insert_.Valid() && trim_.Valid() && addDropped_.Valid() && deleteId_.Valid())) return false;
  rowCount_ = CountRows();
  return rowCount_ >= 0;
}

std::int64_t OutboxDatabase::CountRows() {
  // Counting reads every page of the table, which is also how a damaged file shows itself.
  SqliteStatement count(db_, "SELECT COUNT(*) FROM events");
  if (!count.Valid() || !count.Step()) return -1;
  return count.ColumnInt(0);
}

bool OutboxDatabase::AddDropped(std::int64_t count) {
  if (count <= 0) return true;
  addDropped_.Bind(1, count);
  return addDropped_.Run();
}

bool OutboxDatabase::Append(std::span<const AnalyticsRecord> records, std::int64_t maxRows,
                            std::int64_t droppedEarlier) {
  if (!Execute("BEGIN IMMEDIATE")) return false;
  bool ok = true;
  for (const auto& record : records) {
    insert_.Bind(1, record.backend);
    insert_.Bind(2, record.name);
    insert_.Bind(3, record.payload);
    insert_.Bind(4, record.timeMs);
    if (!(ok = insert_.Run())) break;
  }
  std::int64_t rows = rowCount_ + static_cast<std::int64_t>(records.size());
  std::int64_t trimmed = 0;
  if (ok && maxRows > 0 && rows > maxRows) {
    trim_.Bind(1, rows - maxRows);
    ok = trim_.Run();
    trimmed = sqlite3_changes(db_);
    rows -= trimmed;
  }
  ok = ok && AddDropped(droppedEarlier + trimmed) && Execute("COMMIT");
  if (!ok) {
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
    if (!(ok = deleteId_.Run())) break;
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
  list_.Bind(2, query.lastN == 0 ? std::int64_t{-1} : static_cast<std::int64_t>(query.lastN));
  auto rows = ReadRows(list_);
  std::reverse(rows.begin(), rows.end());
  return rows;
}

std::int64_t OutboxDatabase::DroppedCount() {
  std::int64_t count = 0;
  if (dropped_.Step()) count = dropped_.ColumnInt(0);
  dropped_.Reset();
  return count;
}

}  // namespace platform
