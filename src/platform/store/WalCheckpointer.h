#pragma once
// Copies the progress file's write-ahead log back into the file on a thread of its own.
// Left to itself SQLite runs that checkpoint inside the commit that crosses its threshold,
// so about two setters in a thousand took milliseconds on the main thread. Here the game's
// connection only reports how long the log has grown; a second connection checkpoints in
// PASSIVE mode, which never waits for the game's writer and never makes it wait. What
// survives a kill is unchanged: a commit is in the log before its setter returns, and a
// checkpoint only moves committed pages (syncing the file as it does).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace platform {

class WalCheckpointer {
 public:
  /// The log's length, in pages, that asks for a checkpoint: SQLite's own default.
  static constexpr int kPagesPerCheckpoint = 1000;
  /// A log this long means the thread cannot keep up; the committing thread checkpoints.
  static constexpr int kPagesBeforeCommitCheckpoints = 4 * kPagesPerCheckpoint;
  /// How soon a checkpoint that could not take the whole log is tried again.
  static constexpr std::chrono::milliseconds kRetryDelay{20};

  /// Watches the commits of `game` (the connection that writes `file`) and checkpoints
  /// `file` from a thread; null when the second connection cannot be opened, and then
  /// SQLite's own checkpoints stay in place.
  static std::unique_ptr<WalCheckpointer> Start(const std::filesystem::path& file, sqlite3* game);
  /// Stops watching and ends the thread; the game's connection checkpoints when it closes.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  /// Checkpoints run so far (each moved the whole log unless a reader held part of it).
  long Checkpoints() const { return checkpoints_.load(); }
  /// Nothing asked for and nothing under way: the log is as checkpointed as it can be.
  bool Idle();

 private:
  WalCheckpointer(sqlite3* game, sqlite3* own);
  static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
  void Run();

  sqlite3* game_;
  sqlite3* own_;
  // The game's thread only (the commit hook runs there).
  int lastPages_ = 0;
  int askAt_ = kPagesPerCheckpoint;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool wanted_ = false;
  bool idle_ = true;
  bool stopping_ = false;
  std::atomic<long> checkpoints_{0};
  std::thread thread_;
};

}  // namespace platform
