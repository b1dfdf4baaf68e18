#include "platform/device/Vibration.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Vibration, HeadlessRemembersClampedRequestsWithoutADevice) {
  Vibration vibration;
  vibration.Vibrate();
  vibration.Vibrate(-20);
  vibration.Vibrate(600000);  // a runaway length must not buzz for minutes
  EXPECT_EQ(vibration.Requests(), (std::vector<int>{400, 0, 5000}));
  EXPECT_FALSE(vibration.HasDevice());
}

}  // namespace
}  // namespace platform
