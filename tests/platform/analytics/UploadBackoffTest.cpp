/*
 * Pins the delays the backoff hands out: each failure returns the next wait, and a success returns
 * it to the first one.
 */
#include "platform/analytics/UploadBackoff.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using std::chrono::milliseconds;

TEST(UploadBackoff, DoublesFromTheFirstDelayUpToTheCeiling) {
  platform::UploadBackoff backoff(milliseconds{100}, milliseconds{1000});
  std::vector<long> delays;
  for (int i = 0; i < 7; ++i) delays.push_back(static_cast<long>(backoff.Failure().count()));
  // Doubling 800 would give 1600, so the ceiling of 1000 applies from the fifth failure on.
  EXPECT_EQ(delays, (std::vector<long>{100, 200, 400, 800, 1000, 1000, 1000}));
}

TEST(UploadBackoff, StartsOverAfterASuccess) {
  platform::UploadBackoff backoff(milliseconds{100}, milliseconds{1000});
  backoff.Failure();
  backoff.Failure();
  backoff.Success();
  EXPECT_EQ(backoff.Failure(), milliseconds{100});
}

TEST(UploadBackoff, ALongOutageStaysAtTheCeiling) {
  platform::UploadBackoff backoff(milliseconds{1}, milliseconds{300000});
  // Plain doubling from 1 ms would overflow a 64-bit count after about 63 failures, so this many
  // shows that the delay neither wraps nor falls back.
  for (int i = 0; i < 10000; ++i) backoff.Failure();
  EXPECT_EQ(backoff.Failure(), milliseconds{300000});
}

}  // namespace
