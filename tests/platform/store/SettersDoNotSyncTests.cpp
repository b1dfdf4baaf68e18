// A setter never waits for a sync: the store's own thread checkpoints the log and starts it
// over (the commit that does syncs the log's header), whether the game's writes pause now and
// then or never do, one by one or in batches; and nothing written is lost on the way.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "StoreTestSupport.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/PersistentStore.h"

namespace platform {
namespace {

// Wraps the default VFS and counts the syncs made on one thread, while it is registered as
// the default (the store opens its files with the default VFS).
class SyncCountingVfs {
 public:
  explicit SyncCountingVfs(std::thread::id watched) {
    watched_ = watched;
    syncs_ = 0;
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "sync-counting";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~SyncCountingVfs() { sqlite3_vfs_unregister(&vfs_); }
  SyncCountingVfs(const SyncCountingVfs&) = delete;
  SyncCountingVfs& operator=(const SyncCountingVfs&) = delete;

  static int Syncs() { return syncs_.load(); }

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<File*>(file);
    const int rc = real_->xOpen(real_, name, wrapped->Real(), flags, outFlags);
    if (wrapped->Real()->pMethods == nullptr) {
      wrapped->base.pMethods = nullptr;
      return rc;
    }
    // One table of methods per kind of file would do; every file here uses the same kind.
    methods_ = *wrapped->Real()->pMethods;
    methods_.xClose = [](sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); };
    methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Inner(f)->pMethods->xRead(Inner(f), b, n, o); };
    methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      return Inner(f)->pMethods->xWrite(Inner(f), b, n, o);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return Inner(f)->pMethods->xTruncate(Inner(f), s); };
    methods_.xSync = [](sqlite3_file* f, int how) {
      if (std::this_thread::get_id() == watched_) ++syncs_;
      return Inner(f)->pMethods->xSync(Inner(f), how);
    };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return Inner(f)->pMethods->xFileSize(Inner(f), s); };
    methods_.xLock = [](sqlite3_file* f, int l) { return Inner(f)->pMethods->xLock(Inner(f), l); };
    methods_.xUnlock = [](sqlite3_file* f, int l) { return Inner(f)->pMethods->xUnlock(Inner(f), l); };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* r) { return Inner(f)->pMethods->xCheckReservedLock(Inner(f), r); };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* a) { return Inner(f)->pMethods->xFileControl(Inner(f), op, a); };
    methods_.xSectorSize = [](sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) { return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f)); };
    methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return Inner(f)->pMethods->xShmMap(Inner(f), page, size, extend, out);
    };
    methods_.xShmLock = [](sqlite3_file* f, int at, int n, int how) { return Inner(f)->pMethods->xShmLock(Inner(f), at, n, how); };
    methods_.xShmBarrier = [](sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); };
    methods_.xShmUnmap = [](sqlite3_file* f, int del) { return Inner(f)->pMethods->xShmUnmap(Inner(f), del); };
    methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return Inner(f)->pMethods->xFetch(Inner(f), o, n, out); };
    methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Inner(f)->pMethods->xUnfetch(Inner(f), o, p); };
    wrapped->base.pMethods = &methods_;
    return rc;
  }
  static sqlite3_file* Inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->Real(); }

  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_io_methods methods_{};
  static inline std::thread::id watched_;
  static inline std::atomic<int> syncs_{0};
  sqlite3_vfs vfs_{};
};

struct WritePattern {
  const char* name;
  int writes;
  int burst;                        // writes between pauses
  std::chrono::milliseconds pause;  // 0: never pauses
  int perBatch;                     // 1: each write commits on its own
  int restartsAtLeast;              // by the thread; a stream is held off only once per 4000 pages
};

// Pauses longer than the lull the thread waits for; the streams pass twice the length at
// which the log is started over without one (the first restart comes a little after it).
const WritePattern kPatterns[] = {
    {"PausesNowAndThen", 3000, 600, std::chrono::milliseconds(120), 1, 2},
    {"NeverPauses", 9000, 9000, std::chrono::milliseconds(0), 1, 1},
    {"NeverPausesInBatches", 27000, 27000, std::chrono::milliseconds(0), 3, 1},
};

class SettersDoNotSync : public ::testing::TestWithParam<WritePattern> {};

TEST_P(SettersDoNotSync, TheLogStartsOverOnTheStoresThread) {
  const WritePattern& pattern = GetParam();
  test_support::TempFolder scratch;
  constexpr int kKeys = 40;
  {
    SyncCountingVfs vfs(std::this_thread::get_id());
    auto store = SqliteStore::Open(scratch.Path());
    ASSERT_TRUE(store->IsPersistent());
    const int opening = SyncCountingVfs::Syncs();  // creating the file may sync; setters may not
    for (int i = 0; i < pattern.writes; i += pattern.perBatch) {
      if (i > 0 && i % pattern.burst == 0) std::this_thread::sleep_for(pattern.pause);
      std::optional<StoreBatch> batch;
      if (pattern.perBatch > 1) batch.emplace(*store);
      for (int j = i; j < i + pattern.perBatch; ++j) store->SetInt("key." + std::to_string(j % kKeys), j);
    }
    EXPECT_EQ(SyncCountingVfs::Syncs(), opening) << "syncs on the game's thread";
    EXPECT_GE(store->LogRestarts(), pattern.restartsAtLeast);
    store.reset();
  }
  auto reopened = SqliteStore::Open(scratch.Path());
  for (int k = 0; k < kKeys; ++k) EXPECT_EQ(reopened->GetInt("key." + std::to_string(k)), pattern.writes - kKeys + k);
}

INSTANTIATE_TEST_SUITE_P(WritePatterns, SettersDoNotSync, ::testing::ValuesIn(kPatterns),
                         [](const ::testing::TestParamInfo<WritePattern>& param) { return std::string(param.param.name); });

// Closing deletes the log, and the first commit after reopening writes a new one's header.
TEST(SettersDoNotSyncAfterReopening, TheStoresThreadStartsTheNewLog) {
  test_support::TempFolder scratch;
  SqliteStore::Open(scratch.Path())->SetInt("coins", 1);
  {
    SyncCountingVfs vfs(std::this_thread::get_id());
    auto store = SqliteStore::Open(scratch.Path());
    // Play starts well after the file is opened; in the test, wait for the thread instead.
    for (int i = 0; i < 1000 && !store->CheckpointsIdle(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const int opening = SyncCountingVfs::Syncs();
    store->SetInt("coins", 2);
    store->SetInt("coins", 3);
    EXPECT_EQ(SyncCountingVfs::Syncs(), opening) << "syncs on the game's thread";
    store.reset();
  }
  EXPECT_EQ(SqliteStore::Open(scratch.Path())->GetInt("coins"), 3);
}

}  // namespace
}  // namespace platform
