// The progress file's log is checkpointed by the store's own thread, not inside a setter,
// and it still neither grows without bound nor loses a write.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/store/SqliteStore.h"
#include "platform/store/StoreTestSupport.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Waits (in real time: the thread is real) until the store has checkpointed and has no
// checkpoint asked for or under way any more.
bool CheckpointsSettle(const SqliteStore& store) {
  for (int i = 0; i < 1000; ++i) {
    if (store.Checkpoints() > 0 && store.CheckpointsIdle()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::uintmax_t LogBytes(const fs::path& dir) {
  return fs::file_size(dir / (std::string(SqliteStore::kFileName) + "-wal"));
}

TEST(WalCheckpointer, TheLogIsCheckpointedOffTheWritingThreadAndStartsOver) {
  test_support::TempFolder scratch;
  constexpr int kBurst = 1500;  // each commit adds a page or more to the log
  {
    auto store = SqliteStore::Open(scratch.Path());
    ASSERT_TRUE(store->IsPersistent());
    for (int i = 0; i < 500; ++i) store->SetInt("coins", i);
    EXPECT_EQ(store->Checkpoints(), 0) << "a short log is left alone";
    for (int i = 0; i < kBurst; ++i) store->SetInt("key." + std::to_string(i % 50), i);
    ASSERT_TRUE(CheckpointsSettle(*store));
    const auto afterFirstBurst = LogBytes(scratch.Path());
    // Checkpointed, the log starts over at the next commit instead of growing on.
    for (int i = kBurst; i < 2 * kBurst; ++i) store->SetInt("key." + std::to_string(i % 50), i);
    EXPECT_LE(LogBytes(scratch.Path()), afterFirstBurst);
  }
  auto reopened = SqliteStore::Open(scratch.Path());
  EXPECT_EQ(reopened->GetInt("coins"), 499);
  for (int k = 0; k < 50; ++k) EXPECT_EQ(reopened->GetInt("key." + std::to_string(k)), 2 * kBurst - 50 + k);
}

TEST(WalCheckpointer, WritesTooDenseForTheThreadStillKeepTheLogBounded) {
  test_support::TempFolder scratch;
  auto store = SqliteStore::Open(scratch.Path());
  for (int i = 0; i < 30000; ++i) store->SetInt("coins", i);
  // Unchecked, 30,000 commits leave a log of 30,000 pages or more. Commits start to
  // checkpoint at 4,000 pages, but one that meets the thread's own checkpoint under way
  // lets the log grow on for a while, more so on a busy machine: 10,000 pages is the
  // bound that still tells a bounded log from an unbounded one.
  EXPECT_LT(LogBytes(scratch.Path()), 10u * 1000u * 4200u);
}

}  // namespace
}  // namespace platform
