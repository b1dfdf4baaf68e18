// The device-check settings: a check URL turns the real probe on, and nothing in the file
// can stop the game or leave a check without a timeout or an interval.
#include "app/DeviceChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

TEST(DeviceCheckSettings, TheFileSetsTheCheckAndTheReviewServiceOrKeepsTheirDefaults) {
  const test_support::TempFolder folder("devicechecks");
  const auto path = folder.Path() / "settings.json";
  // Good and bad values stand side by side: intervalMs is 0 and launchSucceeds is a string, yet
  // their valid neighbours must still be taken over.
  std::ofstream(path) << R"({"connectivity": {"url": "http://127.0.0.1:9/ok", "expectedStatus": 200,
                               "expectedBody": "online", "timeoutMs": 800, "intervalMs": 0},
                             "review": {"requestSucceeds": false, "latencyMs": 1500, "launchSucceeds": "no"}})";
  const auto read = app::ReadDeviceCheckSettings(path.string());
  // The lines below dereference connectivity, so the test has to stop here if it is empty.
  ASSERT_TRUE(read.connectivity);
  EXPECT_EQ(read.connectivity->url, "http://127.0.0.1:9/ok");
  EXPECT_EQ(read.connectivity->expectedStatus, 200);
  EXPECT_EQ(read.connectivity->expectedBody, "online");
  EXPECT_EQ(read.connectivity->timeout, 800ms);
  EXPECT_EQ(read.connectivity->interval, 5000ms) << "an interval of 0 would ask without pause";
  EXPECT_FALSE(read.review.requestSucceeds);
  EXPECT_TRUE(read.review.launchSucceeds) << "a mistyped value keeps the default";
  // The file counts in milliseconds and the setting in seconds: 1500 / 1000 = 1.5.
  EXPECT_DOUBLE_EQ(read.review.latencySeconds, 1.5);

  // Opening the stream truncates the file, so nothing of the first JSON remains and the timeout
  // stands alone.
  std::ofstream(path) << R"({"connectivity": {"timeoutMs": 800}})";
  EXPECT_FALSE(app::ReadDeviceCheckSettings(path.string()).connectivity) << "no URL, no probe";
  std::ofstream(path) << "not json";
  EXPECT_FALSE(app::ReadDeviceCheckSettings(path.string()).connectivity);
  // An empty path reads as no settings at all: no connectivity, and both review steps succeed by
  // default.
  const auto none = app::ReadDeviceCheckSettings("");
  EXPECT_FALSE(none.connectivity);
  EXPECT_TRUE(none.review.requestSucceeds && none.review.launchSucceeds);
}

}  // namespace
