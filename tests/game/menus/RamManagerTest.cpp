/*
 * Opens the memory panel over a fixed memory reading and checks when its texts change from the
 * placeholder to real figures. The fixture provides the reading before it creates the
 * DeviceRamCheck object, so the expected numbers do not depend on the machine running the tests.
 * The tests step time with rig.Run and look just before and just after the five-second mark. The
 * last test goes through the whole menu instead, to check the buttons that open and close the
 * panel.
 */
#include "game/menus/RamManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Text.h"
#include "game/ads/DeviceRamCheck.h"
#include "game/menus/AppPanelsRig.h"
#include "game/menus/MenuRig.h"
#include "platform/device/MemoryInfo.h"

namespace game {
namespace {

class FixedMemory final : public platform::MemoryInfo {
 public:
  std::optional<platform::MemoryReading> Read() const override { return platform::MemoryReading{2900, 712.5f}; }
};

class RamPanel : public ::testing::Test {
 protected:
  RamPanel() {
    rig.engine.services.Provide<platform::MemoryInfo>(&memory);
    engine::Engine::BuildScope scope(rig.engine);
    check = &rig.engine.CreateObject("DeviceRamCheck").AddComponent<DeviceRamCheck>();
    check->deviceMemNeeded = 3000;
    check->No_Ads_Threshold = 500;
  }
  std::string Shown(const char* name) const { return rig.engine.Find(name, true)->GetComponent<engine::Text>()->text; }

  // Declared before the rig so that it is destroyed after it: the engine is given only a pointer
  // to this object.
  FixedMemory memory;
  test::AppPanelsRig rig;
  DeviceRamCheck* check = nullptr;
};

TEST_F(RamPanel, ShowsTheFourFiguresFiveSecondsAfterItOpens) {
  ASSERT_TRUE(RamManager::ShowPanel(rig.engine));
  rig.Run(4.9);
  EXPECT_EQ(Shown("TotalRAM"), "Total RAM: ...");
  rig.Run(0.2);
  EXPECT_EQ(Shown("TotalRAM"), "Total RAM: 2900 MB");
  EXPECT_EQ(Shown("AvailableRAM"), "Available RAM: 712.5 MB");
  EXPECT_EQ(Shown("RAMNeeded"), "RAM Needed: 3000 MB");
  EXPECT_EQ(Shown("RAMThreshold"), "Min RAM For Ads: 500 MB");
  EXPECT_FALSE(check->Ram_Ok) << "the reading is a real check: 2900 MB is short of 3000";
}

TEST_F(RamPanel, ClosedEarlyAndOpenedAgainItStillWaitsItsFullFiveSeconds) {
  RamManager::ShowPanel(rig.engine);
  rig.Run(3.0);
  rig.engine.FindObjectOfType<RamManager>(true)->ClosePanel();
  rig.Run(3.0);
  EXPECT_EQ(Shown("TotalRAM"), "Total RAM: ...");
  // The wait starts over here: 4.0 s is still too early and 5.1 s is enough, so neither the 3 s
  // open nor the 3 s closed counts.
  RamManager::ShowPanel(rig.engine);
  rig.Run(4.0);
  EXPECT_EQ(Shown("TotalRAM"), "Total RAM: ...");
  rig.Run(1.1);
  EXPECT_EQ(Shown("TotalRAM"), "Total RAM: 2900 MB");
}

TEST(RamPanelInTheGame, TheSettingsScreensMemoryButtonOpensItAboveTheSettings) {
  test::MenuRig rig({});
  rig.Tap("settingBtn");
  ASSERT_FALSE(rig.Shown("RamPanel"));
  rig.Tap("memoryBtn");
  EXPECT_TRUE(rig.Shown("RamPanel"));
  rig.Tap("ramCloseBtn");
  EXPECT_FALSE(rig.Shown("RamPanel"));
  EXPECT_TRUE(rig.Shown("settingPanel")) << "closing the memory panel goes back to the settings";
}

}  // namespace
}  // namespace game
