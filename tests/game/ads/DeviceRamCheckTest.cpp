/*
 * Checks the memory gate that compares total and free memory with two thresholds. A fake memory
 * service returns whatever reading the test sets, including none, and Make builds the component
 * inside a build scope. The tests then call the check by hand and read its verdict and stored
 * figures.
 */
#include "game/ads/DeviceRamCheck.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "platform/device/MemoryInfo.h"

namespace game {
namespace {

class FixedMemory final : public platform::MemoryInfo {
 public:
  std::optional<platform::MemoryReading> Read() const override { return reading; }
  std::optional<platform::MemoryReading> reading;
};

class DeviceRamCheckTest : public testing::Test {
 protected:
  DeviceRamCheck& Make() {
    engine::Engine::BuildScope scope(engine);
    return engine.CreateObject("DeviceRamCheck").AddComponent<DeviceRamCheck>();
  }
  FixedMemory memory;
  engine::Engine engine;
};

TEST_F(DeviceRamCheckTest, BothTotalAndFreeMemoryMustReachTheirThresholds) {
  engine.services.Provide<platform::MemoryInfo>(&memory);
  memory.reading = platform::MemoryReading{2900, 700};
  auto& check = Make();
  EXPECT_EQ(DeviceRamCheck::Instance, &check);
  EXPECT_FALSE(check.Ram_Ok) << "no check has run yet";
  struct Case {
    float total, free;
    bool ok;
  };
  // With 2900 MB in total and 700 MB free, asking for 3000 or for 800 fails. Asking for exactly
  // 2900 and 700 passes, so the limits are inclusive.
  const Case cases[] = {{3000, 500, false}, {2000, 800, false}, {2000, 500, true}, {2900, 700, true}, {0, 0, true}};
  for (const auto& c : cases) {
    check.deviceMemNeeded = c.total;
    check.No_Ads_Threshold = c.free;
    check.Native_RAM_Check();
    EXPECT_EQ(check.Ram_Ok, c.ok) << c.total << "/" << c.free;
  }
  EXPECT_FLOAT_EQ(check.totalMemoryMB, 2900.f);
  EXPECT_FLOAT_EQ(check.availableMemoryMB, 700.f);
}

// With no service, and then with an empty reading, the stored 1000 and 200 are compared: 200
// reaches 100 but not 300.
TEST_F(DeviceRamCheckTest, WithoutAReadingTheStoredFiguresStand) {
  auto& check = Make();
  check.totalMemoryMB = 1000;
  check.availableMemoryMB = 200;
  check.deviceMemNeeded = 1000;
  check.No_Ads_Threshold = 100;
  check.Native_RAM_Check();  // no memory service at all
  EXPECT_TRUE(check.Ram_Ok);
  engine.services.Provide<platform::MemoryInfo>(&memory);  // a service that cannot tell
  check.No_Ads_Threshold = 300;
  check.Native_RAM_Check();
  EXPECT_FLOAT_EQ(check.availableMemoryMB, 200.f);
  EXPECT_FALSE(check.Ram_Ok);
}

// A second component neither replaces the first nor inherits its place.
TEST_F(DeviceRamCheckTest, TheFirstCheckStaysTheInstanceUntilItIsGone) {
  auto& first = Make();
  Make();
  EXPECT_EQ(DeviceRamCheck::Instance, &first);
  engine.Destroy(first.gameObject);
  engine.Tick(0.1);
  EXPECT_EQ(DeviceRamCheck::Instance, nullptr);
}

}  // namespace
}  // namespace game
