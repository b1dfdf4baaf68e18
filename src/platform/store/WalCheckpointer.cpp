#include "platform/store/WalCheckpointer.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace platform {

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& file, sqlite3* game) {
  sqlite3* own = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr);
  // A connection that has not read the file does not know it is in WAL mode yet, and
  // its checkpoints would do nothing.
  if (rc == SQLITE_OK) rc = sqlite3_exec(own, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    engine::log::Warning("progress file " + file.string() + ": no checkpoint thread (" +
                         std::string(own ? sqlite3_errmsg(own) : sqlite3_errstr(rc)) + "); SQLite checkpoints on commit");
    sqlite3_close_v2(own);
    return nullptr;
  }
  return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(game, own));
}

WalCheckpointer::WalCheckpointer(sqlite3* game, sqlite3* own) : game_(game), own_(own) {
  // Our hook replaces SQLite's automatic checkpoint on the game's connection (it is itself a
  // commit hook of this kind), so no commit checkpoints any more.
  sqlite3_wal_hook(game_, &WalCheckpointer::OnCommit, this);
  thread_ = std::thread([this] { Run(); });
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

int WalCheckpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
  auto* checkpointer = static_cast<WalCheckpointer*>(self);
  // Once per thousand pages of growth: asking again at every commit would keep the thread
  // checkpointing, and a checkpoint under way stops the next commit from starting the log
  // over, so it would only grow. A log that did start over asks afresh.
  if (pages < checkpointer->lastPages_) checkpointer->askAt_ = kPagesPerCheckpoint;
  checkpointer->lastPages_ = pages;
  // Writes so dense that no checkpoint ever catches up (none in play: a mission writes a
  // handful of keys) would grow the log for ever; past this the commit checkpoints itself,
  // as SQLite would have done all along.
  if (pages >= kPagesBeforeCommitCheckpoints) {
    sqlite3_wal_checkpoint_v2(checkpointer->game_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
  }
  if (pages < checkpointer->askAt_) return SQLITE_OK;
  checkpointer->askAt_ = pages + kPagesPerCheckpoint;
  {
    std::lock_guard lock(checkpointer->mutex_);
    checkpointer->wanted_ = true;
    checkpointer->idle_ = false;
  }
  checkpointer->wake_.notify_one();
  return SQLITE_OK;
}

bool WalCheckpointer::Idle() {
  std::lock_guard lock(mutex_);
  return idle_;
}

void WalCheckpointer::Run() {
  std::unique_lock lock(mutex_);
  bool behind = false;
  int lastLogPages = -1;
  for (;;) {
    if (behind) {
      wake_.wait_for(lock, kRetryDelay, [this] { return stopping_; });
    } else {
      wake_.wait(lock, [this] { return wanted_ || stopping_; });
    }
    if (stopping_) return;
    wanted_ = false;
    lock.unlock();
    int logPages = 0;
    int movedPages = 0;
    const int rc = sqlite3_wal_checkpoint_v2(own_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &movedPages);
    ++checkpoints_;
    // The log starts over only once a checkpoint has taken all of it, and commits made
    // while one ran are not in it (nor in the length it reports): go again shortly until
    // one finds the log as the last one left it, all moved.
    behind = rc == SQLITE_OK && (movedPages < logPages || logPages != lastLogPages);
    lastLogPages = logPages;
    lock.lock();
    idle_ = !behind && !wanted_;
  }
}

}  // namespace platform
