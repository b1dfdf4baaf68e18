/*
 * Wraps one prepared statement from compile to finalise. A caller binds values, steps through rows
 * and reads columns, or lets Run do the stepping, then resets before binding again. Step alone
 * sets the failure state, so a failed prepare shows only as a null statement.
 */
#include "platform/analytics/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace platform {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)), failed_(other.failed_), errorCode_(other.errorCode_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // Without this check a self-move would finalise the statement and then keep the dead pointer.
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
    failed_ = other.failed_;
    errorCode_ = other.errorCode_;
  }
  return *this;
}

void SqliteStatement::Bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }

void SqliteStatement::Bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call.
  sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(statement_);
  failed_ = rc != SQLITE_ROW && rc != SQLITE_DONE;
  // A later good step clears failed_ but leaves this code in place.
  if (failed_) errorCode_ = rc;
  return rc == SQLITE_ROW;
}

bool SqliteStatement::Run() {
  while (Step()) {
  }
  const bool ok = !failed_;
  // Bindings are gone after a run, so bind again before the next one.
  Reset();
  return ok;
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  if (!text) return {};
  // The byte count is asked for after the text, since fetching the text may convert the value.
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace platform
