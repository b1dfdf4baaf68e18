/*
 * Exercises the settings panel, the mode panel and the test reward buttons through taps in the
 * gameplay scene, comparing what changes at once with what reaches the store. Sound is previewed
 * immediately but stored on saving, whereas a mode pick is both applied and stored straight away.
 * Rewards are added after the held video is granted.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "game/menus/CurrencyManager.h"
#include "game/menus/MenuRig.h"
#include "game/menus/Setting.h"

namespace game {
namespace {

using test::MenuRig;

// Both runs switch sound and vibration off and differ in how they leave the panel. Closing keeps
// the stored 1s and brings the music back to 0.2; saving writes 0 for both and leaves the music
// silent.
TEST(Setting, SoundIsHeardAtOnceAndStoredOnlyOnSaveVibrationOnlyOnSave) {
  const struct {
    const char* leaveWith;
    int soundsAfter;
    int vibrationsAfter;
    float musicAfter;
  } cases[] = {{"closeSettingsBtn", 1, 1, 0.2f}, {"saveSettingsBtn", 0, 0, 0.f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leaveWith);
    MenuRig rig({{"FirstTimeInGame", 1}, {"Sounds", 1}, {"Vibrations", 1}});
    GameManager& m = rig.harness.Manager();
    ASSERT_TRUE(rig.Tap("settingBtn"));
    EXPECT_EQ(rig.Object("soundStat").GetComponent<engine::Image>()->sprite.name, "on");
    rig.Tap("soundBtn");
    rig.Tap("vibrationBtn");
    EXPECT_EQ(m.sound.GameMusic->volume, 0.f) << "heard before saving";
    EXPECT_EQ(m.sound.SoundImpact->volume, 0.f);
    EXPECT_EQ(rig.Object("soundStat").GetComponent<engine::Image>()->sprite.name, "off");
    EXPECT_EQ(rig.Stored("Sounds"), 1);
    EXPECT_EQ(rig.Stored("Vibrations"), 1);
    rig.Tap(c.leaveWith);
    EXPECT_FALSE(rig.Shown("settingPanel"));
    EXPECT_EQ(rig.Stored("Sounds"), c.soundsAfter);
    EXPECT_EQ(rig.Stored("Vibrations"), c.vibrationsAfter);
    EXPECT_FLOAT_EQ(m.sound.GameMusic->volume, c.musicAfter);
  }
}

// The first tap comes before a callback is assigned: the button accepts it and nothing opens. Just
// the second tap reaches the callback, hence a count of 1.
TEST(Setting, TheMemoryButtonOpensWhatIsConnectedToItAndNothingBefore) {
  MenuRig rig({});
  rig.Tap("settingBtn");
  EXPECT_TRUE(rig.Tap("memoryBtn"));
  int opened = 0;
  rig.Object("settingPanel").GetComponent<Setting>()->openMemoryPanel = [&] { ++opened; };
  rig.Tap("memoryBtn");
  EXPECT_EQ(opened, 1);
}

TEST(ModeSelection, APickTurnsTheSceneAtOnceAndIsStoredTheNextMissionKeepsItsLevelsOwn) {
  MenuRig rig({});
  GameManager& m = rig.harness.Manager();
  auto& look = engine::RenderSettings::Of(rig.harness.engine);
  ASSERT_EQ(look.skybox, m.scenery.forestSkyBox) << "the first level is a forest level";
  ASSERT_TRUE(rig.Tap("modeBtn"));
  EXPECT_TRUE(rig.Shown("forestBtn/mark"));
  rig.Tap("desertBtn");
  EXPECT_EQ(rig.Stored("ModeNo"), 2);
  EXPECT_EQ(look.skybox, m.scenery.desertSkyBox);
  EXPECT_TRUE(rig.Shown("desertBtn/mark"));
  EXPECT_FALSE(rig.Shown("forestBtn/mark"));
  rig.Tap("modeBackBtn");
  EXPECT_FALSE(rig.Shown("modePanel"));

  // Reloading replaces the scene's GameManager, so the checks below go through
  // GameManager::instance instead of m. The sky returns to the level's own forest while the stored
  // mode remains 2, which is why the panel marks desert.
  rig.harness.engine.LoadSceneImmediate("GamePlay");
  rig.harness.Run(0.05);
  EXPECT_EQ(look.skybox, GameManager::instance->scenery.forestSkyBox);
  ASSERT_TRUE(rig.Tap("modeBtn"));
  EXPECT_TRUE(rig.Shown("desertBtn/mark")) << "the panel marks the stored pick";
}

// Forest does not reset the light that city set, so the intensity stays at 1.3 although the stored
// mode is already 0. Picking the modes in this order is what exposes it.
TEST(ModeSelection, CityThenForestKeepsTheCitysLightUntilTheSceneReloads) {
  MenuRig rig({});
  GameManager& m = rig.harness.Manager();
  rig.Tap("modeBtn");
  rig.Tap("cityBtn");
  rig.Tap("forestBtn");
  EXPECT_FLOAT_EQ(m.scenery.directionalLight->intensity, 1.3f);
  EXPECT_EQ(rig.Stored("ModeNo"), 0);
}

// TotalEarning goes from 5 to 15 to 25 over two granted videos, one from each button. The third
// grant finds no pending video and returns false, and Cash stays at 40 because the two balances
// are separate.
TEST(CurrencyManager, EachEarnedTestRewardAddsTenToTotalEarningAndLeavesTheCoins) {
  MenuRig rig({{"Cash", 40}, {"TotalEarning", 5}});
  rig.Tap("settingBtn");
  EXPECT_EQ(rig.TextOf("CurrencyText"), "5");
  rig.Tap("testMaxBtn");
  EXPECT_EQ(rig.Stored("TotalEarning"), 5) << "nothing until the video is watched";
  ASSERT_TRUE(rig.videos->GrantReward());
  rig.Tap("testAdmobBtn");
  ASSERT_TRUE(rig.videos->GrantReward());
  EXPECT_FALSE(rig.videos->GrantReward()) << "a reward is paid once";
  EXPECT_EQ(rig.Stored("TotalEarning"), 25);
  EXPECT_EQ(rig.TextOf("CurrencyText"), "25");
  EXPECT_EQ(rig.Stored("Cash"), 40);
}

}  // namespace
}  // namespace game
