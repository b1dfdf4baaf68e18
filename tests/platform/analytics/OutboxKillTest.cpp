// An event is acknowledged once Flush() returned true: from then on it must survive the
// process being killed at any moment, even in the middle of the next transaction.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/OutboxDatabase.h"

namespace {

constexpr int kAcknowledged = 1000;
constexpr const char* kDirVariable = "PEDALRUSH_OUTBOX_CHILD_DIR";
constexpr const char* kFdVariable = "PEDALRUSH_OUTBOX_CHILD_FD";

platform::AnalyticsRecord Event(int i) {
  return {.backend = "firebase", .name = "e" + std::to_string(i), .payload = "{}"};
}

/// Starts this test program again, running only the child test, with `env` added.
pid_t SpawnChild(const std::vector<std::string>& env) {
  // Everything exec needs is built before fork: the child may only call exec.
  std::vector<std::string> args = {"outbox-child", "--gtest_filter=OutboxKillChild.WritesUntilKilled"};
  std::vector<char*> argv, envp;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment(env);
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    execve("/proc/self/exe", argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

/// Reads one line from `fd`, giving up after `timeoutMs`.
std::string ReadLine(int fd, int timeoutMs) {
  std::string line;
  char c;
  pollfd watch{.fd = fd, .events = POLLIN, .revents = 0};
  while (poll(&watch, 1, timeoutMs) > 0 && read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

TEST(OutboxKill, AcknowledgedEventsSurviveAKillDuringLaterWrites) {
  test_support::TempFolder dir;
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = SpawnChild({std::string(kDirVariable) + "=" + dir.Path().string(),
                                  std::string(kFdVariable) + "=" + std::to_string(pipeFds[1])});
  ASSERT_GT(child, 0);
  close(pipeFds[1]);
  const auto report = ReadLine(pipeFds[0], 30000);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipeFds[0]);
  ASSERT_EQ(report, "acknowledged " + std::to_string(kAcknowledged));
  ASSERT_TRUE(WIFSIGNALED(status));

  std::string error;
  auto db = platform::OutboxDatabase::OpenForReading(platform::OutboxDatabase::FileIn(dir.Path()), error);
  ASSERT_TRUE(db) << error;
  const auto rows = db->List({});
  ASSERT_GE(rows.size(), static_cast<std::size_t>(kAcknowledged));
  // Whatever got in after the acknowledgement is a gap-free continuation.
  for (std::size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(rows[i].name, "e" + std::to_string(i));
  db.reset();

  // The next run picks up the same file and goes on appending.
  platform::AnalyticsOutbox restarted({.dataDir = dir.Path()});
  restarted.Record(Event(-1));
  ASSERT_TRUE(restarted.Flush());
  EXPECT_EQ(restarted.StoredCount(), static_cast<std::int64_t>(rows.size()) + 1);
}

TEST(OutboxKillChild, WritesUntilKilled) {
  const char* dir = std::getenv(kDirVariable);
  const char* fd = std::getenv(kFdVariable);
  if (!dir || !fd) GTEST_SKIP() << "only runs as the child of OutboxKill";
  platform::AnalyticsOutbox outbox({.dataDir = dir});
  int i = 0;
  for (; i < kAcknowledged; ++i) outbox.Record(Event(i));
  ASSERT_TRUE(outbox.Flush());
  const auto line = "acknowledged " + std::to_string(kAcknowledged) + "\n";
  ASSERT_EQ(write(std::atoi(fd), line.data(), line.size()), static_cast<ssize_t>(line.size()));
  // Keep the writer busy so the kill lands in the middle of a transaction.
  for (;; ++i) {
    outbox.Record(Event(i));
    if (i % 64 == 0) outbox.Flush();
  }
}

}  // namespace
