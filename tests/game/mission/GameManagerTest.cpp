/*
 * Checks on a built game scene how stored progress picks the level, the caption and the panels,
 * what the first pedal press starts, how a bonus mission sets up its rival and brings it back, and
 * how environment, sound and vibration settings take effect. Each test builds its own
 * GamePlayHarness, seeded through Progress where the stored state matters, so nothing carries over
 * between tests. The tests call GameManager directly and let simulated time pass only where a
 * delay or movement counts. On a bonus mission HideBossFight comes before PressPedal, because the
 * controls stay hidden until the banner is gone.
 */
#include "game/mission/GameManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/WaypointRoute.h"
#include "game/mission/DataManager.h"
#include "game/mission/LevelsData.h"
#include "game/scenes/GamePlayHarness.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/BombLauncher.h"
#include "platform/device/Vibration.h"

namespace game {
namespace {

using test::GamePlayHarness;

// Level files 3 and 7 (indexes 2 and 6) are the bonus missions.
constexpr int kBonusLevel = 2;

// Both values are captured by copy, so the seeder can be run after this function has returned.
auto Progress(int levelIndex, int missionsDone) {
  return [=](platform::PersistentStore& s) {
    s.SetInt("CurrentLevelNo", levelIndex);
    s.SetInt("MissionNoToShow", missionsDone);
  };
}

TEST(GameManager, CaptionAndPreStartPanelsFollowMissionsDone) {
  // The caption names the mission about to be played, one more than those done. The upgrade panel
  // appears from one mission done, the garage button from three.
  const struct {
    int done;
    const char* caption;
    bool upgrades;
    bool garage;
  } cases[] = {{0, "MISSION 1", false, false},
               {1, "MISSION 2", true, false},
               {2, "MISSION 3", true, false},
               {3, "MISSION 4", true, true}};
  for (const auto& c : cases) {
    GamePlayHarness game(Progress(0, c.done));
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(game.Manager().hud.levelNoTxt->text, c.caption);
    EXPECT_EQ(game.Shown("upgradePanel"), c.upgrades);
    EXPECT_EQ(game.Shown("garageBtn"), c.garage);
    game.Manager().PressPedal();
    EXPECT_FALSE(game.Shown("upgradePanel")) << "the upgrade offer goes when play starts";
  }
}

TEST(GameManager, LevelComesFromTheStoredIndexNotTheMissionCounter) {
  // Ten missions done with level index 0 is what a player has after wrapping round: the caption
  // goes on to 11 while the first level is played again.
  GamePlayHarness game(Progress(0, 10));
  GameManager& m = game.Manager();
  EXPECT_EQ(m.progress.CurrentLevel, m.progress.Levels[0]);
  EXPECT_EQ(m.hud.levelNoTxt->text, "MISSION 11");
  EXPECT_TRUE(m.progress.CurrentLevel->gameObject.ActiveSelf());
  EXPECT_FALSE(m.progress.Levels[1]->gameObject.ActiveSelf());
  const engine::Vec3 spawn = m.progress.CurrentLevel->spawnPoint->transform.Position();
  EXPECT_NEAR(glm::distance(m.cars.ActiveCar->transform.Position(), spawn), 0.f, 0.5f);
}

TEST(GameManager, AStoredLevelIndexWithoutALevelPlaysTheFirstInsteadOfCrashing) {
  // Index 42 lies beyond the level list, so the first level is used; the mission count of 3 plays
  // no part in that choice.
  GamePlayHarness game(Progress(42, 3));
  EXPECT_EQ(game.Manager().progress.CurrentLevel, game.Manager().progress.Levels[0]);
}

TEST(GameManager, FreshInstallDrivesTheFirstCarWithSoundOn) {
  GamePlayHarness game;
  GameManager& m = game.Manager();
  EXPECT_EQ(m.cars.ActiveCar, m.cars.Cars[0]);
  EXPECT_FLOAT_EQ(m.sound.GameMusic->volume, 0.2f);
  EXPECT_FLOAT_EQ(m.sound.SoundImpact->volume, 1.f);
  // LaidOut is the state between building the mission and the first press on the pedal.
  EXPECT_EQ(m.State(), MissionState::LaidOut);
}

TEST(GameManager, SoundSettingSetsMusicAndEffectVolumes) {
  GamePlayHarness game;
  GameManager& m = game.Manager();
  // Any status above zero counts as on, so 7 acts like 1, and -1 acts like 0. The order switches
  // off, on and off again, so the volumes have to change in both directions.
  const struct {
    int status;
    float music;
    float effects;
  } cases[] = {{0, 0.f, 0.f}, {1, 0.2f, 1.f}, {7, 0.2f, 1.f}, {0, 0.f, 0.f}, {-1, 0.f, 0.f}};
  for (const auto& c : cases) {
    m.CheckSettingForSounds(c.status);
    EXPECT_FLOAT_EQ(m.sound.GameMusic->volume, c.music) << c.status;
    EXPECT_FLOAT_EQ(m.sound.SoundImpact->volume, c.effects) << c.status;
  }
}

TEST(GameManager, ResetCarPutsTheCarUprightOnTheLevelLineFurtherOn) {
  GamePlayHarness game;
  GameManager& m = game.Manager();
  // Starts the car off the centre line and turned by 30 degrees, so each part of the reset shows:
  // x returns to 0, the car is lifted to 1.5, z moves 3 further on and the turn is removed. No
  // frame runs before the checks, so gravity cannot blur the height.
  m.cars.ActiveCar->transform.SetPositionAndRotation({4.2f, 0.5f, 120.f}, engine::math::Euler({0.f, 30.f, 0.f}));
  m.ResetCar();
  const engine::Vec3 p = m.cars.ActiveCar->transform.Position();
  EXPECT_NEAR(p.x, 0.f, 1e-5f);
  EXPECT_NEAR(p.y, 1.5f, 1e-5f);
  EXPECT_NEAR(p.z, 123.f, 1e-4f);
  EXPECT_NEAR(glm::angle(m.cars.ActiveCar->transform.Rotation()), 0.f, 1e-4f);
}

TEST(GameManager, FirstPressStartsPlayOnceAndLaterPressesOnlyDrive) {
  GamePlayHarness game;
  GameManager& m = game.Manager();
  // The starting state is asserted first, so the opposite values after the press prove that the
  // press caused them.
  ASSERT_TRUE(game.Shown("settingBtn"));
  ASSERT_FALSE(game.Shown("resetBtn"));
  m.PressPedal();
  EXPECT_TRUE(m.progress.isGameStart);
  EXPECT_EQ(m.State(), MissionState::Playing);
  EXPECT_FALSE(game.Shown("settingBtn"));
  EXPECT_TRUE(game.Shown("resetBtn"));
  EXPECT_TRUE(game.Shown("controlBtns"));
  EXPECT_TRUE(game.Shown("earningCalculate"));
  EXPECT_FALSE(game.Shown("otherBtns"));
  EXPECT_FALSE(game.Shown("throughBombBtn")) << "no bomb on an ordinary mission";

  // A second press must not run the start again (it would hide the button once more).
  m.ReleasePedal();
  m.hud.settingBtn->SetActive(true);
  m.PressPedal();
  EXPECT_TRUE(game.Shown("settingBtn"));
}

TEST(GameManager, BonusMissionLaysOutTheBannerBarsAndARival) {
  GamePlayHarness game(Progress(kBonusLevel, 4));
  GameManager& m = game.Manager();
  ASSERT_TRUE(m.progress.CurrentLevel->isBonusMission);
  EXPECT_TRUE(game.Shown("BossFight"));
  EXPECT_FALSE(game.Shown("allBtnPanel"));
  EXPECT_TRUE(game.Shown("playerProgression"));
  EXPECT_TRUE(game.Shown("rivalProgression"));
  // Each bar runs to the length of its own route, so player and rival are both measured against
  // the path they actually drive.
  EXPECT_FLOAT_EQ(m.hud.playerProgression->MaxValue(), m.progress.CurrentLevel->levelWayPoint->Length());
  EXPECT_FLOAT_EQ(m.hud.rivalProgression->MaxValue(), m.progress.CurrentLevel->rivalWayPoint->Length());
  ASSERT_NE(m.cars.activeRivalCar, nullptr);
  auto* rival = m.cars.activeRivalCar->GetComponent<AiCarPhysics>();
  ASSERT_NE(rival, nullptr);
  EXPECT_FALSE(rival->isStart) << "the rival waits for the first press";
  EXPECT_EQ(rival->wayPoints, m.progress.CurrentLevel->rivalWayPoint);
  EXPECT_EQ(rival->currentWayPoint, m.progress.CurrentLevel->rivalWayPoint->Waypoints().front());
  // The player's bomb launcher is aimed at the rival during the layout, before play begins.
  EXPECT_EQ(m.cars.ActiveCar->GetComponent<BombLauncher>()->target, m.cars.activeRivalCar);

  m.HideBossFight();
  EXPECT_TRUE(game.Shown("allBtnPanel"));
  EXPECT_FALSE(game.Shown("BossFight"));
  m.PressPedal();
  EXPECT_TRUE(game.Shown("throughBombBtn"));
  EXPECT_FALSE(game.Shown("earningCalculate")) << "the meter stays hidden on a bonus race";
  EXPECT_TRUE(rival->isStart);
}

TEST(GameManager, GarageChangeOnABonusMissionKeepsTheRival) {
  GamePlayHarness game(Progress(kBonusLevel, 4));
  GameManager& m = game.Manager();
  engine::SceneObject* rival = m.cars.activeRivalCar;
  const engine::Vec3 spawn = m.progress.CurrentLevel->spawnPoint->transform.Position();
  // Lets the car move under physics first, so the next check shows that SetCar places the new car
  // on the spawn point. No frame follows the change, hence the tight tolerance.
  game.Run(0.5);
  m.SetCar(1);
  EXPECT_EQ(m.cars.ActiveCar, m.cars.Cars[1]);
  EXPECT_TRUE(m.cars.Cars[1]->ActiveSelf());
  EXPECT_FALSE(m.cars.Cars[0]->ActiveSelf());
  EXPECT_NEAR(glm::distance(m.cars.ActiveCar->transform.Position(), spawn), 0.f, 1e-4f);
  EXPECT_EQ(m.cars.activeRivalCar, rival);
  // An unchanged pointer alone would not reveal a second rival standing beside the first; the
  // count by name does.
  EXPECT_EQ(game.engine.FindAll(rival->Name(), true).size(), 1u);
}

TEST(GameManager, EveryBombHitBringsItsOwnRivalBackFiveSecondsLater) {
  GamePlayHarness game(Progress(kBonusLevel, 4));
  GameManager& m = game.Manager();
  // Sets by hand the state the respawn starts from: waypoint 3 and a distance of 57 are the place
  // on the route that the new rival has to take over instead of starting at the front.
  m.cars.isAgainInstantiate = true;
  m.cars.currentWayPointNo = 3;
  m.cars.progressDistance = 57.f;
  engine::SceneObject* first = m.cars.activeRivalCar;
  // Hits at 0 s and 2 s must give respawns at 5 s and 7 s. The checks fall at 4.9, 5.1, 6.9 and
  // 7.2 s, just before and after each, so a second hit that cancelled or restarted the first timer
  // would be noticed.
  m.CallForRespawnAiCar();
  game.Run(2.0);
  m.CallForRespawnAiCar();
  game.Run(2.9);
  EXPECT_EQ(m.cars.activeRivalCar, first) << "nothing before 5 s";
  game.Run(0.2);
  engine::SceneObject* second = m.cars.activeRivalCar;
  ASSERT_NE(second, first);
  auto* driver = second->GetComponent<AiCarPhysics>();
  EXPECT_TRUE(driver->isStart) << "a respawned rival drives on at once";
  EXPECT_EQ(driver->currentPointIndex, 3);
  EXPECT_EQ(driver->currentWayPoint, m.progress.CurrentLevel->rivalWayPoint->Waypoints()[3]);
  EXPECT_FLOAT_EQ(driver->progressDistance, 57.f);
  EXPECT_TRUE(m.hud.throughBombBtn->ActiveSelf());
  game.Run(1.8);
  EXPECT_EQ(m.cars.activeRivalCar, second);
  game.Run(0.3);
  EXPECT_NE(m.cars.activeRivalCar, second) << "the second hit's respawn follows 5 s after it";
}

TEST(GameManager, EnvironmentsSwitchGroundPropsSkyAndFog) {
  GamePlayHarness game;
  GameManager& m = game.Manager();
  auto& look = engine::RenderSettings::Of(game.engine);
  // The city hides the ground, so its entry has no ground materials and the check on them is
  // skipped. It also shares the forest's fog colour. The city comes before the forest so that the
  // sun it sets can still be seen at the end.
  const struct {
    int env;
    bool ground;
    bool city;
    engine::MaterialPtr sky;
    engine::Vec4 fog;
    const std::vector<engine::MaterialPtr>* groundMats;
  } cases[] = {{2, true, false, m.scenery.desertSkyBox, m.scenery.desertFog, &m.scenery.EnvDesertMat},
               {1, false, true, m.scenery.citySkyBox, m.scenery.foresetFog, nullptr},
               {0, true, false, m.scenery.forestSkyBox, m.scenery.foresetFog, &m.scenery.EnvForestMat}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    m.ChangeEnv(c.env);
    EXPECT_EQ(m.scenery.Env->gameObject.ActiveSelf(), c.ground);
    EXPECT_EQ(m.scenery.CityEnv->ActiveSelf(), c.city);
    // The side props are indexed by environment number, and exactly the matching one may be
    // active.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(m.scenery.sideProps[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.env) << i;
    EXPECT_EQ(look.skybox, c.sky);
    EXPECT_EQ(look.fogColor, c.fog);
    if (c.groundMats) {
      EXPECT_EQ(m.scenery.Env->sharedMaterials[0], (*c.groundMats)[0]);
      EXPECT_EQ(m.scenery.Env->sharedMaterials[1], (*c.groundMats)[1]);
    }
  }
  EXPECT_FLOAT_EQ(m.scenery.directionalLight->intensity, 1.3f) << "only the city sets the sun; leaving it keeps 1.3";
}

TEST(GameManager, SoundAndVibrationRequestsRespectTheSwitches) {
  GamePlayHarness game;
  GameManager& m = game.Manager();
  const auto clip = engine::ClipLibrary::Of(game.engine).Get("crash");
  m.PlaySoundClip(clip, 0.4f);
  EXPECT_FLOAT_EQ(m.sound.SoundImpact->volume, 0.4f);
  EXPECT_EQ(m.sound.SoundImpact->OneShotsPlaying(), 1);
  // SetSounds changes the setting but leaves the channel's volume alone, so the 0.4 of the last
  // clip must still be there after the refused request for 0.9.
  m.progress._dataManager->SetSounds(0);
  m.PlaySoundClip(clip, 0.9f);
  EXPECT_FLOAT_EQ(m.sound.SoundImpact->volume, 0.4f) << "sound off: the channel is left alone";

  // Has to be registered before the first Vibrate, since its list of requests is what the test
  // reads.
  auto& vibration = game.engine.services.Own(std::make_unique<platform::Vibration>(false));
  m.Vibrate();
  m.progress._dataManager->SetVibration(0);
  m.Vibrate();
  // Two calls but one entry: the second came after the switch was turned off and must not reach
  // the device.
  EXPECT_EQ(vibration.Requests(), (std::vector<int>{5}));
}

}  // namespace
}  // namespace game
