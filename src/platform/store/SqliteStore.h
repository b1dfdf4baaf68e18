#pragma once
// The player's progress on disk: one SQLite file, every setter written through before it
// returns. Reads come from a copy loaded at open, so GetInt never waits on the disk.
// Use it from one thread (the main thread); it does no locking of its own.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/PersistentStore.h"

namespace platform {

struct SqliteConnection;
class WalCheckpointer;

class SqliteStore final : public PersistentStore {
 public:
  /// Opens (or creates) `dir`/progress.db. A damaged file is moved aside and the store starts
  /// empty; if nothing can be written there the store keeps values in memory only. Never null.
  static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& dir);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  /// The stored value, or `fallback` when the key was never written.
  int GetInt(std::string_view key, int fallback = 0) const override;
  /// Stores `value` under `key`; on disk before it returns (survives the process being killed).
  void SetInt(std::string_view key, int value) override;
  /// True once `key` has been written and not deleted since.
  bool HasKey(std::string_view key) const override;
  /// Removes `key` from memory and from the file.
  void DeleteKey(std::string_view key) override;
  /// Opens one transaction for the writes up to the matching EndBatch.
  void BeginBatch() override;
  /// Commits the batch once the outermost one ends; a failed commit is reported like a
  /// failed write, and the values stay in memory for the session.
  void EndBatch() override;

  /// False when the store fell back to memory because the file could not be used.
  bool IsPersistent() const { return connection_ != nullptr; }
  /// The progress file this store writes (or would have written) to.
  const std::filesystem::path& File() const { return file_; }
  /// Checkpoints the background thread has run (0 without one).
  long Checkpoints() const;
  /// True while the background thread has no checkpoint asked for or under way.
  bool CheckpointsIdle() const;
  /// Times the background thread started the write-ahead log over (0 without one).
  long LogRestarts() const;

  static constexpr const char* kFileName = "progress.db";

 private:
  using Values = std::map<std::string, int, std::less<>>;
  class WriteScope;
  SqliteStore(std::filesystem::path file, std::unique_ptr<SqliteConnection> connection, Values values);
  static std::unique_ptr<SqliteStore> InMemory(std::filesystem::path file, std::string_view reason);
  void Persist(bool erase, std::string_view key, int value);
  void NoteWrite(int rc, const std::string& error);

  std::filesystem::path file_;
  std::unique_ptr<SqliteConnection> connection_;
  // After the connection, so it stops before the connection closes.
  std::unique_ptr<WalCheckpointer> checkpointer_;
  Values values_;
  bool writesFailing_ = false;
  int batchDepth_ = 0;
  bool batchOpen_ = false;  // the outermost batch holds a transaction
  std::unique_ptr<WriteScope> batchScope_;  // while a batch is open
};

}  // namespace platform
