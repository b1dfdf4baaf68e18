#include "platform/store/WalCheckpointer.h"

#include <pthread.h>
#include <sched.h>
#include <sqlite3.h>

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace platform {

namespace {

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool ReadUserVersion(sqlite3* db, int& version) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr) != SQLITE_OK) return false;
  const bool read = sqlite3_step(stmt) == SQLITE_ROW;
  if (read) version = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  return read;
}

}  // namespace

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& file, sqlite3* game) {
  sqlite3* own = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr);
  // A connection that has not read the file does not know it is in WAL mode yet, and
  // its checkpoints would do nothing.
  if (rc == SQLITE_OK) rc = sqlite3_exec(own, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  // The same durability as the game's connection: its one write commits without a sync of
  // its own, and starting the log over still syncs the header.
  if (rc == SQLITE_OK) rc = sqlite3_exec(own, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    engine::log::Warning("progress file " + file.string() + ": no checkpoint thread (" +
                         std::string(own ? sqlite3_errmsg(own) : sqlite3_errstr(rc)) + "); SQLite checkpoints on commit");
    sqlite3_close_v2(own);
    return nullptr;
  }
  // The last connection to close deletes the log; the first commit after writes its header
  // and syncs it.
  std::error_code ec;
  const bool noLog = std::filesystem::file_size(file.string() + "-wal", ec) == 0 || ec;
  return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(game, own, noLog));
}

WalCheckpointer::WalCheckpointer(sqlite3* game, sqlite3* own, bool startLog) : game_(game), own_(own) {
  // Our hooks replace SQLite's automatic checkpoint on both connections (it is itself a
  // commit hook of this kind), so no commit checkpoints any more.
  sqlite3_wal_hook(game_, &WalCheckpointer::OnGameCommit, this);
  sqlite3_wal_hook(own_, &WalCheckpointer::OnOwnCommit, this);
  working_ = startLog;
  thread_ = std::thread([this, startLog] {
    YieldToTheGame();
    if (startLog) StartLog();
    Run();
  });
}

// Woken, a thread of normal policy may take the CPU from the game's thread at once, which on
// a busy machine then waits for a turn (milliseconds, measured in the middle of a setter).
// The batch policy never preempts on waking; it keeps its fair share of the CPU (a lower
// priority would leave a setter waiting on the gate behind everything else).
void WalCheckpointer::YieldToTheGame() {
#ifdef SCHED_BATCH
  sched_param param{};
  param.sched_priority = 0;
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
}

// Starts the log with this thread's commit, so that the game's first setter does not sync
// its header; skipped if the game is writing already.
void WalCheckpointer::StartLog() {
  if (CloseGate(false)) {
    WriteUnchangedHeader();
    OpenGate();
  }
  std::lock_guard lock(mutex_);
  working_ = false;
}

WalCheckpointer::~WalCheckpointer() {
  sqlite3_wal_hook(game_, nullptr, nullptr);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  sqlite3_close_v2(own_);
}

void WalCheckpointer::BeginWrite() {
  std::unique_lock lock(mutex_);
  if (writeDepth_ == 0) gateOpened_.wait(lock, [this] { return !gateClosed_ && !holdWrites_; });
  ++writeDepth_;
}

void WalCheckpointer::EndWrite() {
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    if (--writeDepth_ > 0) return;
    ++writesDone_;
    lastWriteEnd_ = Clock::now();
    writeEnded_.notify_one();
    wake = std::exchange(wakeAfterWrite_, false);
  }
  // Woken only now, the thread never checkpoints under a write that is still going on, which
  // would make that write the one to find the log all copied and start it over.
  if (wake) wake_.notify_one();
}

bool WalCheckpointer::Idle() {
  std::lock_guard lock(mutex_);
  return !backfillWanted_ && !restartForced_ && !restartPending_ && !working_;
}

int WalCheckpointer::OnGameCommit(void* self, sqlite3*, const char*, int pages) {
  static_cast<WalCheckpointer*>(self)->NoteLogLength(pages);
  return SQLITE_OK;
}

int WalCheckpointer::OnOwnCommit(void* self, sqlite3*, const char*, int pages) {
  static_cast<WalCheckpointer*>(self)->ownPages_ = pages;
  return SQLITE_OK;
}

void WalCheckpointer::NoteLogLength(int pages) {
  // Once per thousand pages of growth: asking again at every commit would keep the thread
  // checkpointing, each time syncing the log the game is appending to.
  const bool startedOver = pages < lastPages_;
  if (startedOver) {
    askAt_ = kPagesPerCheckpoint;
    forceAt_ = kPagesBeforeForcedRestart;
  }
  lastPages_ = pages;
  const bool backfill = pages >= askAt_;
  const bool hold = pages >= kPagesBeforeWritesWait;
  const bool force = pages >= forceAt_ || hold;
  if (!startedOver && !backfill && !force) return;
  if (backfill) askAt_ = pages + kPagesPerCheckpoint;
  if (force) forceAt_ = pages + kPagesPerCheckpoint;
  {
    std::lock_guard lock(mutex_);
    // A commit that found the log all copied started it over itself: nothing left to do.
    if (startedOver) restartPending_ = false;
    backfillWanted_ = backfillWanted_ || backfill;
    restartForced_ = restartForced_ || force;
    holdWrites_ = holdWrites_ || hold;
    wakeAfterWrite_ = wakeAfterWrite_ || backfill || force;
  }
}

bool WalCheckpointer::Quiet() const {
  return writeDepth_ == 0 && Clock::now() - lastWriteEnd_ >= kQuietBeforeRestart;
}

bool WalCheckpointer::WaitForWork(std::unique_lock<std::mutex>& lock) {
  for (;;) {
    if (stopping_) return false;
    if (backfillWanted_ || restartForced_) return true;
    if (!restartPending_) {
      wake_.wait(lock);
    } else if (Quiet()) {
      return true;
    } else {
      // Each write moves the end of the lull on; look again when the latest would end.
      const auto lullEnds = writeDepth_ > 0 ? Clock::now() + kQuietBeforeRestart : lastWriteEnd_ + kQuietBeforeRestart;
      wake_.wait_until(lock, lullEnds);
    }
  }
}

void WalCheckpointer::Run() {
  std::unique_lock lock(mutex_);
  while (WaitForWork(lock)) {
    const bool forced = std::exchange(restartForced_, false);
    backfillWanted_ = false;
    restartPending_ = true;
    working_ = true;
    lock.unlock();
    const bool restarted = RestartLog(forced);
    lock.lock();
    working_ = false;
    if (restarted) restartPending_ = false;
    // Held writes go on whether or not this try started the log over; a log still too long
    // holds the next one again, so a storm goes at the pace the thread can keep.
    if (std::exchange(holdWrites_, false)) gateOpened_.notify_all();
  }
}

bool WalCheckpointer::Checkpoint() {
  int logPages = 0;
  int movedPages = 0;
  const int rc = sqlite3_wal_checkpoint_v2(own_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &movedPages);
  ++checkpoints_;
  return rc == SQLITE_OK && movedPages == logPages;
}

long WalCheckpointer::WritesDone() {
  std::lock_guard lock(mutex_);
  return writesDone_;
}

// The log can start over only once a checkpoint has copied all of it, and the next commit
// then starts it over and syncs its header: this thread's own, right away, unless the game is
// writing at that moment. Commits made while a checkpoint runs are not in it (nor in the
// length it reports), so "all of it" means: no write ended meanwhile. While the game keeps
// writing the checkpoint only copies, and the log starts over in the next lull; forced, the
// game is held off for the rest of the log, after the checkpoint has copied and synced most of
// it with the game still writing.
bool WalCheckpointer::RestartLog(bool forced) {
  const long writesBefore = WritesDone();
  const bool tookAll = Checkpoint() && WritesDone() == writesBefore;
  if (!forced && !tookAll) return false;
  if (!CloseGate(forced)) return false;
  bool restarted = false;
  // A lull can end between the checkpoint and the gate; then wait for the next one.
  if (forced || WritesDone() == writesBefore) restarted = (tookAll || Checkpoint()) && WriteUnchangedHeader();
  OpenGate();
  if (restarted) ++restarts_;
  return restarted;
}

bool WalCheckpointer::CloseGate(bool forced) {
  std::unique_lock lock(mutex_);
  if (writeDepth_ > 0 && !forced) return false;
  gateClosed_ = true;
  writeEnded_.wait(lock, [this] { return writeDepth_ == 0; });
  return true;
}

void WalCheckpointer::OpenGate() {
  {
    std::lock_guard lock(mutex_);
    gateClosed_ = false;
  }
  gateOpened_.notify_all();
}

// Writes the file's user version back as it is: a commit that changes nothing, made so that
// this connection's commit is the one that finds the log all copied, starts it over and syncs
// its header, instead of the game's next setter. No busy timeout on this connection: if
// another copy of the game holds the write lock, try again in the next lull.
bool WalCheckpointer::WriteUnchangedHeader() {
  if (!Exec(own_, "BEGIN IMMEDIATE")) return false;
  int version = 0;
  const bool written = ReadUserVersion(own_, version) &&
                       Exec(own_, ("PRAGMA user_version=" + std::to_string(version)).c_str()) && Exec(own_, "COMMIT");
  if (!written) {
    if (sqlite3_get_autocommit(own_) == 0) Exec(own_, "ROLLBACK");
    return false;
  }
  // One page in the log: this commit started it over. More: a reader of another copy of the
  // game still held the old log, and the page went on its end.
  return ownPages_ == 1;
}

}  // namespace platform
