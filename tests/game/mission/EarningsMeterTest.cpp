#include "game/mission/EarningsMeter.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The meter pays what its slider would show: the reported allowance kept inside the
// authored range, the authored start before any report, nothing when it was never set up.
TEST(EarningsMeter, HoldsTheReportedAllowanceInsideItsRange) {
  const struct {
    const char* why;
    EarningsMeter meter;
    bool reported;
    float allowance;
    float expected;
  } cases[] = {
      {"no impact yet: the authored start", EarningsMeter(0.f, 100.f, 100.f), false, 0.f, 100.f},
      {"a start above the range is kept inside it", EarningsMeter(0.f, 80.f, 100.f), false, 0.f, 80.f},
      {"after knocks: what the car has left", EarningsMeter(0.f, 100.f, 100.f), true, 64.f, 64.f},
      {"a wreck leaves nothing, never a debt", EarningsMeter(0.f, 100.f, 100.f), true, -7.5f, 0.f},
      {"an allowance above the meter pays its top", EarningsMeter(0.f, 100.f, 100.f), true, 130.f, 100.f},
      {"never set up: pays nothing", EarningsMeter(), true, 64.f, 0.f},
  };
  for (auto c : cases) {
    if (c.reported) c.meter.Set(c.allowance);
    EXPECT_FLOAT_EQ(c.meter.Value(), c.expected) << c.why;
  }
}

}  // namespace
}  // namespace game
