#pragma once
// A prepared SQLite statement that finalises itself. Values only ever enter SQL through
// the Bind calls.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  /// Prepares `sql` on `db`; Valid() tells whether it compiled.
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool Valid() const { return statement_ != nullptr; }
  /// Binds parameter `index` (1-based).
  void Bind(int index, std::int64_t value);
  void Bind(int index, std::string_view value);
  /// Steps once: true while a row is available; false when done (check Failed()).
  bool Step();
  /// True when the last Step ended in an error rather than at the end of the rows.
  bool Failed() const { return failed_; }
  /// SQLite's result code of the last failed Step (0 until one fails).
  int ErrorCode() const { return errorCode_; }
  /// Runs to completion; false on error.
  bool Run();
  /// Clears bindings and rewinds for the next use.
  void Reset();
  std::int64_t ColumnInt(int column) const;
  std::string ColumnText(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  bool failed_ = false;
  int errorCode_ = 0;
};

}  // namespace platform
