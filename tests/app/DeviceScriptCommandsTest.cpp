// The scripted device lines: the connection reading, taking the connection away and back,
// and opening the rate-us and memory panels as their callers do.
#include <gtest/gtest.h>

#include <regex>

#include "ScriptRunFixture.h"

namespace {

class DeviceScriptCommandsTest : public app_test::ScriptRunFixture {};

TEST_F(DeviceScriptCommandsTest, AHeadlessRunIsConnectedUntilTheScriptTakesTheConnectionAway) {
  // No frames line stands between a net line and the print after it, so the reading has to change
  // at once, and `net on` has to bring back exactly the first reading.
  const auto run = Run("frames 1\nprint net\nnet off\nprint net\nnet on\nprint net\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "net Connected ReachableViaLocalAreaNetwork\n"
            "net NoDNSConnection NotReachable\n"
            "net Connected ReachableViaLocalAreaNetwork\n");
}

TEST_F(DeviceScriptCommandsTest, ThePanelsOpenAsTheirCallersOpenThem) {
  // laterBtn closes the panel, which gives true and then false. With RateNow at 1 the next `open
  // rateus` is still a valid line but leaves the panel closed, hence the second false. TotalRAM
  // shows three dots when the memory panel opens and a figure in MB after 5.1 seconds.
  const auto run = Run(
      "until scene == \"GamePlay laid-out\" within 10\n"
      "open rateus\nprint active RateUsPanel\nclick RateUsPanel/laterBtn\nprint active RateUsPanel\n"
      "set store RateNow 1\nopen rateus\nprint active RateUsPanel\n"
      "open memory\nprint text TotalRAM\nwait 5.1\nprint text TotalRAM\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::regex_search(run.out, std::regex("active RateUsPanel true\nactive RateUsPanel false\n"
                                                    "active RateUsPanel false\n")))
      << run.out;
  EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(text TotalRAM Total RAM: \.\.\.\ntext TotalRAM Total RAM: [0-9.]+ MB\n)")))
      << run.out;
}

TEST_F(DeviceScriptCommandsTest, MalformedLinesAreRefusedWithTheirUsage) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"net sideways", "usage: net off|on"},
      {"net", "usage: net off|on"},
      {"print net now", "usage: print net"},
      {"open garage", "usage: open rateus|memory"},
  };
  for (const auto& c : cases) {
    const auto run = Run(std::string(c.line) + "\n");
    // A refused line ends the run with status 2. The usage is searched for within err because the
    // script position, such as "script:1: ", comes before it.
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.line << ": " << run.err;
  }
}

}  // namespace
