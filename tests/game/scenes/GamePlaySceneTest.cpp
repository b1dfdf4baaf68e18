// The gameplay scene as built from the shipped content: every reference of the mission
// controller set, each to an object named after its field, and the start-up order that
// gives a fresh install its defaults.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/mission/DataManager.h"
#include "game/mission/LevelsData.h"
#include "game/scenes/GamePlayHarness.h"
#include "game/vehicles/CameraFollower.h"
#include "game/vehicles/VehicleStandardInput.h"

namespace game {
namespace {

// Compares object names with field names through one table, then checks list sizes and the camera
// and meter set-up that names cannot show.
TEST(GamePlayScene, EveryControllerReferenceIsSetToTheObjectOfItsName) {
  test::GamePlayHarness game;
  GameManager& m = game.Manager();
  // Turns a null component into a null object, so an unset reference is reported under its field
  // name instead of being dereferenced while the table is filled.
  auto ObjectOf = [](const auto* component) -> const engine::SceneObject* {
    return component ? &component->gameObject : nullptr;
  };
  // Each label serves as both the expected object name and the failure text. Case matters:
  // gameFailScreen and GameFailScreen are two separate fields with two separate objects.
  const struct {
    const char* field;
    const engine::SceneObject* object;
  } refs[] = {
      {"garageBtn", m.hud.garageBtn},
      {"settingBtn", m.hud.settingBtn},
      {"resetBtn", m.hud.resetBtn},
      {"throughBombBtn", m.hud.throughBombBtn},
      {"levelNoTxt", ObjectOf(m.hud.levelNoTxt)},
      {"allBtnPanel", m.hud.allBtnPanel},
      {"controlBtns", m.hud.controlBtns},
      {"earningCalculate", ObjectOf(m.hud.earningCalculate)},
      {"playerProgression", ObjectOf(m.hud.playerProgression)},
      {"rivalProgression", ObjectOf(m.hud.rivalProgression)},
      {"BossFight", m.hud.BossFight},
      {"upgradePanel", m.hud.upgradePanel},
      {"otherBtns", m.hud.otherBtns},
      {"settingPanel", m.hud.settingPanel},
      {"carGaragePanel", m.hud.carGaragePanel},
      {"modePanel", m.hud.modePanel},
      {"gameFailScreen", m.hud.gameFailScreen},
      {"cashTxt", ObjectOf(m.hud.cashTxt)},
      {"VehicleInput", ObjectOf(m.cars.VehicleInput)},
      {"CamFollow", ObjectOf(m.cars.CamFollow)},
      {"Env", ObjectOf(m.scenery.Env)},
      {"CityEnv", m.scenery.CityEnv},
      {"directionalLight", ObjectOf(m.scenery.directionalLight)},
      {"GameCompleteScreen", m.hud.GameCompleteScreen},
      {"GameFailScreen", m.hud.GameFailScreen},
      {"GameMusic", ObjectOf(m.sound.GameMusic)},
      {"SoundImpact", ObjectOf(m.sound.SoundImpact)},
      {"GameComplete", ObjectOf(m.sound.GameComplete)},
  };
  for (const auto& r : refs) {
    // Fatal, because the next line dereferences the object, as the checks after the loop do with
    // CamFollow and earningCalculate.
    ASSERT_NE(r.object, nullptr) << r.field;
    EXPECT_EQ(r.object->Name(), r.field);
  }
  EXPECT_EQ(m.progress.Levels.size(), 10u);
  // The store keeps one unlocked entry per car, so adding a car to the scene means the store's
  // list must grow with it.
  EXPECT_EQ(m.cars.Cars.size(), m.progress._dataManager->unlockedCars.size());
  EXPECT_FALSE(m.cars.rivalCars.empty());
  EXPECT_EQ(m.scenery.sideProps.size(), 3u);
  EXPECT_EQ(m.scenery.EnvForestMat.size(), 2u);
  EXPECT_EQ(m.scenery.EnvDesertMat.size(), 2u);
  ASSERT_NE(m.cars.CamFollow->lerpPos, nullptr);
  ASSERT_NE(m.cars.CamFollow->finalPos, nullptr);
  // The camera has to be a direct child of the follower; a transform in between would fail this.
  EXPECT_EQ(m.cars.CamFollow->MainCam->transform.Parent(), &m.cars.CamFollow->transform);
  EXPECT_EQ(m.hud.earningCalculate->MinValue(), 0.f);
  EXPECT_EQ(m.hud.earningCalculate->MaxValue(), 100.f);
  EXPECT_EQ(m.hud.earningCalculate->Value(), 100.f) << "the meter starts full";
}

// Marks the store with a value, reloads the scene and looks for the same store object beside a new
// controller. The weak reference can be tested after its controller is destroyed, where a plain
// pointer or reference would dangle.
TEST(GamePlayScene, TheStoreOutlivesMissionReloadsAndEachLoadHasItsOwnController) {
  test::GamePlayHarness game;
  engine::WeakRef<GameManager> first(&game.Manager());
  DataManager* store = first->progress._dataManager;
  // An arbitrary marker: finding 55 again after the reload shows that the store's contents were
  // kept, not just its address.
  store->missionReward = 55.f;
  game.engine.scenes.LoadScene("GamePlay");
  // Six frames of 1/60 s, in which the requested load takes place. From here on the controller is
  // reached through instance, since the one held by first should be gone.
  game.Run(0.1);
  ASSERT_NE(GameManager::instance, nullptr);
  EXPECT_FALSE(first) << "the earlier controller went with its scene";
  EXPECT_EQ(GameManager::instance->progress._dataManager, store);
  // Passing true counts inactive objects as well, so a second store brought in by the reload
  // cannot hide by being switched off.
  EXPECT_EQ(game.engine.FindObjectsOfType<DataManager>(true).size(), 1u);
  EXPECT_FLOAT_EQ(store->missionReward, 55.f);
}

}  // namespace
}  // namespace game
