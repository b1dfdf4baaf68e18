#pragma once
// Copies the progress file's write-ahead log back into the file, and starts the log over, on a
// thread of its own, so that no setter on the game's thread waits for a sync.
//
// Left to itself SQLite checkpoints inside the commit that crosses its threshold, and the
// commit after a checkpoint starts the log over, which writes the log's header and syncs it
// while holding the write lock: either way a setter paid for a sync now and then (about two in
// a thousand took milliseconds). Here the game's connection only reports how long the log has
// grown. A second connection checkpoints in PASSIVE mode, which never waits for the game's
// writer and never makes it wait, and once the whole log is in the file it starts the log over
// itself, with a write of its own that changes nothing, while the game is not writing.
//
// What survives a kill or a power cut is unchanged: a commit is in the log before its setter
// returns, a checkpoint syncs the log before it copies and the file after, and the header of a
// log started over is synced by SQLite as always; only the thread that waits for it differs.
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
  using Clock = std::chrono::steady_clock;

  /// The log's length, in pages, that asks for a checkpoint: SQLite's own default.
  static constexpr int kPagesPerCheckpoint = 1000;
  /// How long the game's writes must have paused before the log is started over. Restarting
  /// holds the write lock through a sync; a write that came then would wait for it, so the
  /// thread waits for a lull, which play always has (a mission writes a handful of keys).
  static constexpr std::chrono::milliseconds kQuietBeforeRestart{50};
  /// A log this long is started over without waiting for a lull: writes that never pause
  /// (none in play) would otherwise grow it for ever. The next write then waits, once, for the
  /// last of the log to be copied and the header synced. 4000 pages (16 MB) keeps that to one
  /// write in four thousand even for a stream of one-page commits.
  static constexpr int kPagesBeforeForcedRestart = 4 * kPagesPerCheckpoint;
  /// A write storm grows the log while the thread copies it (on a busy disk for tens of
  /// milliseconds); past this length each write waits for the thread's restart to finish.
  static constexpr int kPagesBeforeWritesWait = 2 * kPagesBeforeForcedRestart;

  /// Watches the commits of `game` (the connection that writes `file`) and checkpoints
  /// `file` from a thread; null when the second connection cannot be opened, and then
  /// SQLite's own checkpoints stay in place.
  static std::unique_ptr<WalCheckpointer> Start(const std::filesystem::path& file, sqlite3* game);
  /// Stops watching and ends the thread; the game's connection checkpoints when it closes.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  /// The game's thread brackets every write to the file (a batch as a whole) with these; they
  /// nest. A write waits while the thread starts the log over; the thread starts it over only
  /// between writes.
  void BeginWrite();
  void EndWrite();

  /// Checkpoints run so far (each moved the whole log unless a reader held part of it).
  long Checkpoints() const { return checkpoints_.load(); }
  /// Times the thread started the log over.
  long Restarts() const { return restarts_.load(); }
  /// Nothing asked for, under way or waiting for a lull: the log is as checkpointed as it
  /// can be and has started over.
  bool Idle();

 private:
  WalCheckpointer(sqlite3* game, sqlite3* own, bool startLog);
  static void YieldToTheGame();
  void StartLog();
  static int OnGameCommit(void* self, sqlite3* db, const char* name, int pages);
  static int OnOwnCommit(void* self, sqlite3* db, const char* name, int pages);
  void NoteLogLength(int pages);
  void Run();
  bool WaitForWork(std::unique_lock<std::mutex>& lock);
  bool Quiet() const;
  bool Checkpoint();
  bool RestartLog(bool forced);
  bool CloseGate(bool forced);
  void OpenGate();
  bool WriteUnchangedHeader();
  long WritesDone();

  sqlite3* game_;
  sqlite3* own_;
  // The game's thread only (the commit hook runs there).
  int lastPages_ = 0;
  int askAt_ = kPagesPerCheckpoint;
  int forceAt_ = kPagesBeforeForcedRestart;
  // The thread only: the log's length after the thread's own last commit.
  int ownPages_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;        // the thread sleeps here
  std::condition_variable gateOpened_;  // a write waits here while the log starts over
  std::condition_variable writeEnded_;  // a forced restart waits here for the write under way
  bool backfillWanted_ = false;
  bool restartForced_ = false;
  bool restartPending_ = false;  // checkpointed, but the log has not started over yet
  bool wakeAfterWrite_ = false;  // asked for during a write: wake the thread when it ends
  bool working_ = false;
  bool stopping_ = false;
  bool gateClosed_ = false;
  bool holdWrites_ = false;  // the log is too long: writes wait for the restart under way
  int writeDepth_ = 0;
  long writesDone_ = 0;
  Clock::time_point lastWriteEnd_{};
  std::atomic<long> checkpoints_{0};
  std::atomic<long> restarts_{0};
  std::thread thread_;
};

}  // namespace platform
