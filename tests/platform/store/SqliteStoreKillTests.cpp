// A write whose SetInt has returned must survive the game being killed right after.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "StoreTestSupport.h"
#include "platform/store/SqliteStore.h"

namespace platform {
namespace {

constexpr int kKeys = 400;
constexpr int kMaxWritesPerRound = 1'000'000;

// Where in the child's writes the kills land.
struct KillPlan {
  const char* name;
  int rounds;
  int killAfterMin, killAfterMax;   // acknowledged writes before the kill
  int pauseMinUs, pauseMaxUs;       // then a random pause before it
  int childPausesEvery;             // the child pauses 70 ms after every so many writes (0: never)
};

const KillPlan kKillPlans[] = {
    // Anywhere in the first writes, through the first checkpoint.
    {"AnywhereEarly", 6, 1, 1500, 0, 300, 0},
    // Writes that never pause make the checkpoint thread start the log over with the writer
    // held off, at 4000 pages.
    {"AroundTheForcedLogRestart", 4, 3950, 4050, 0, 3000, 0},
    // A writer that pauses lets the thread start the log over in the lull, 50 ms in.
    {"DuringTheLullRestart", 4, 1100, 1100, 40'000, 75'000, 1100},
};

std::string KeyFor(int i) { return "kill.key." + std::to_string(i % kKeys); }
int ValueFor(int round, int i) { return round * 10'000'000 + i; }

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Child side: writes forever, acknowledging each write only after SetInt returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dir, int round, int pausesEvery, int ackFd) {
  engine::log::SetQuiet(true);
  auto store = SqliteStore::Open(dir);
  if (!store->IsPersistent()) _exit(2);
  for (int32_t i = 0; i < kMaxWritesPerRound; ++i) {
    store->SetInt(KeyFor(i), ValueFor(round, i));
    if (!WriteAll(ackFd, &i, sizeof i)) _exit(3);
    if (pausesEvery > 0 && (i + 1) % pausesEvery == 0) std::this_thread::sleep_for(std::chrono::milliseconds(70));
  }
  _exit(0);
}

// Parent side: reads acknowledgements from the pipe, kills the child after `killAfter` of
// them plus a short random pause, then drains what the child managed to send before dying.
int AcknowledgedWrites(pid_t child, int ackFd, int killAfter, std::chrono::microseconds pause) {
  int acknowledged = 0;
  bool killed = false;
  int32_t index = 0;
  size_t have = 0;
  for (;;) {
    const ssize_t n = read(ackFd, reinterpret_cast<char*>(&index) + have, sizeof index - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    have += static_cast<size_t>(n);
    if (have < sizeof index) continue;
    have = 0;
    EXPECT_EQ(index, acknowledged) << "acknowledgements arrive in order";
    ++acknowledged;
    if (!killed && acknowledged >= killAfter) {
      std::this_thread::sleep_for(pause);
      kill(child, SIGKILL);
      killed = true;
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own, status " << status;
  return acknowledged;
}

class SqliteStoreKill : public ::testing::TestWithParam<KillPlan> {};

TEST_P(SqliteStoreKill, EveryAcknowledgedWriteSurvivesSigkill) {
  const KillPlan& plan = GetParam();
  test_support::TempFolder scratch;
  std::mt19937 rng(20240611);
  std::vector<int> latest(kKeys, -1);  // value each key must hold at least from the last round
  for (int round = 1; round <= plan.rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const int killAfter = std::uniform_int_distribution<int>(plan.killAfterMin, plan.killAfterMax)(rng);
    const auto pause = std::chrono::microseconds(std::uniform_int_distribution<int>(plan.pauseMinUs, plan.pauseMaxUs)(rng));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(scratch.Path(), round, plan.childPausesEvery, fds[1]);
    }
    close(fds[1]);
    const int acknowledged = AcknowledgedWrites(child, fds[0], killAfter, pause);
    close(fds[0]);
    ASSERT_GE(acknowledged, killAfter);

    auto store = SqliteStore::Open(scratch.Path());
    ASSERT_TRUE(store->IsPersistent());
    // Each key must hold its newest acknowledged write. Only the write in flight when the
    // kill landed (index `acknowledged`) may show up without an acknowledgement.
    for (int k = 0; k < kKeys; ++k) {
      int lastAcked = -1;
      for (int i = k; i < acknowledged; i += kKeys) lastAcked = i;
      const int expected = lastAcked < 0 ? latest[k] : ValueFor(round, lastAcked);
      const int got = store->GetInt(KeyFor(k), -1);
      const bool inFlight = k == acknowledged % kKeys && got == ValueFor(round, acknowledged);
      if (!inFlight) {
        EXPECT_EQ(got, expected) << KeyFor(k) << " after " << acknowledged << " acknowledged writes";
      }
      latest[k] = got;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(KillPlans, SqliteStoreKill, ::testing::ValuesIn(kKillPlans),
                         [](const ::testing::TestParamInfo<KillPlan>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace platform
