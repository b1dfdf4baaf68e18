/*
 * Checks the parser on fixed text in the layout of Linux's meminfo, then the reader on the machine
 * that runs the tests and on a path that does not exist.
 */
#include "platform/device/MemoryInfo.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ProcMemoryInfo, ReadsTotalAndAvailableInMegabytes) {
  const auto reading = ProcMemoryInfo::Parse(
      "MemTotal:        2969600 kB\n"
      "MemFree:          102400 kB\n"
      "MemAvailable:     716800 kB\n"
      "Buffers:           12345 kB\n");
  ASSERT_TRUE(reading);
  // Figures are divided by 1024: 2969600 kB is 2900 MB and 716800 kB is 700 MB. MemFree would give
  // 100 MB, so MemAvailable wins when both are present.
  EXPECT_FLOAT_EQ(reading->totalMB, 2900.f);
  EXPECT_FLOAT_EQ(reading->availableMB, 700.f);
}

TEST(ProcMemoryInfo, OlderKernelsWithoutMemAvailableFallBackToMemFree) {
  const auto reading = ProcMemoryInfo::Parse("MemTotal: 2048000 kB\nMemFree: 512000 kB");
  ASSERT_TRUE(reading);
  EXPECT_FLOAT_EQ(reading->availableMB, 500.f);
}

TEST(ProcMemoryInfo, TextWithoutTheFiguresGivesNoReading) {
  // The texts cover a total with no free figure, keys that merely start like the wanted ones, and
  // a value that is not a number.
  for (const char* text : {"", "MemTotal: 1024 kB\n", "MemTotalx: 1 kB\nMemFree: 2 kB\n", "MemTotal: lots\nMemFree: 2\n",
                           "HugePages_Total: 0\nMemAvailableX: 5\n"})
    EXPECT_FALSE(ProcMemoryInfo::Parse(text)) << text;
}

TEST(ProcMemoryInfo, ReadsThisMachine) {
  const auto reading = ProcMemoryInfo().Read();
  // This depends on the host: it fails where the default source cannot be read.
  ASSERT_TRUE(reading);
  EXPECT_GT(reading->totalMB, 0.f);
  EXPECT_LE(reading->availableMB, reading->totalMB);
  EXPECT_FALSE(ProcMemoryInfo("/nonexistent/meminfo").Read());
}

}  // namespace
}  // namespace platform
