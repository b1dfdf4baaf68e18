#pragma once
// The outbox's SQLite file: one table of recorded events, oldest first by row id, and the
// count of events dropped to keep the file bounded. A connection belongs to one thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsRecord.h"
#include "platform/analytics/SqliteStatement.h"

struct sqlite3;

namespace platform {

/// What the reader lists: one back-end or all (empty), the last `lastN` or all (0).
struct OutboxQuery {
  std::string backend{};
  std::size_t lastN = 0;
};

class OutboxDatabase {
 public:
  /// The outbox file inside a data folder.
  static std::filesystem::path FileIn(const std::filesystem::path& dataDir);
  /// Opens or creates `file` for the writer after a quick check of its pages. A damaged file
  /// is moved aside (with a log line) and a fresh one started; null when the file cannot be
  /// used there (a read-only folder, a directory in its place) or a damaged one not moved.
  static std::unique_ptr<OutboxDatabase> OpenForWriting(const std::filesystem::path& file);
  /// Moves a file found damaged while writing aside and opens a fresh one in its place;
  /// `queued` only goes into the log line. Null when that fails (also logged).
  static std::unique_ptr<OutboxDatabase> ReplaceDamaged(std::unique_ptr<OutboxDatabase> damaged,
                                                        std::size_t queued);
  /// Opens an existing outbox for listing; null (and `error` set) when missing or unreadable.
  static std::unique_ptr<OutboxDatabase> OpenForReading(const std::filesystem::path& file, std::string& error);
  /// An outbox that lives as long as the connection.
  static std::unique_ptr<OutboxDatabase> OpenInMemory();
  ~OutboxDatabase();
  OutboxDatabase(const OutboxDatabase&) = delete;
  OutboxDatabase& operator=(const OutboxDatabase&) = delete;

  /// Stores `records` in one transaction, then drops the oldest rows beyond `maxRows`
  /// (0 = unbounded) and adds them and `droppedEarlier` to the dropped counter.
  bool Append(std::span<const AnalyticsRecord> records, std::int64_t maxRows, std::int64_t droppedEarlier = 0);
  /// Up to `limit` of the oldest rows, with their ids.
  std::vector<AnalyticsRecord> Oldest(std::size_t limit);
  /// Deletes the rows with these ids in one transaction.
  bool Delete(std::span<const std::int64_t> ids);
  /// The rows `query` selects, oldest first.
  std::vector<AnalyticsRecord> List(const OutboxQuery& query);
  /// Rows stored now.
  std::int64_t RowCount() const { return rowCount_; }
  /// Events dropped over the outbox's whole life to keep it bounded.
  std::int64_t DroppedCount();
  /// True once a statement reported the file as corrupt: it must not be written any more.
  bool Damaged() const { return !damage_.empty(); }
  /// SQLite's own words for the damage; empty while the file is sound.
  const std::string& Damage() const { return damage_; }
  /// The file behind this connection; empty for an outbox in memory.
  const std::filesystem::path& File() const { return file_; }

 private:
  OutboxDatabase(sqlite3* db, std::filesystem::path file);
  /// Opens `file` with `flags` and checks it; null with `reason` (and `damaged` when the file
  /// itself is at fault) otherwise.
  static std::unique_ptr<OutboxDatabase> OpenChecked(const std::filesystem::path& file, int flags,
                                                     std::string& reason, bool& damaged);
  bool Prepare(bool writable);
  bool QuickCheck();
  bool Compile(SqliteStatement& statement, const std::string& sql);
  bool Execute(const char* sql);
  bool Noted(bool ok, int code);
  bool Run(SqliteStatement& statement);
  bool AddDropped(std::int64_t count);
  std::int64_t CountRows();
  std::vector<AnalyticsRecord> ReadRows(SqliteStatement& statement);

  sqlite3* db_;
  std::filesystem::path file_;
  std::string damage_;
  std::int64_t rowCount_ = 0;
  SqliteStatement insert_, trim_, addDropped_, oldest_, deleteId_, list_, dropped_;
};

}  // namespace platform
