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

TEST(GamePlayScene, EveryControllerReferenceIsSetToTheObjectOfItsName) {
  test::GamePlayHarness game;
  GameManager& m = game.Manager();
  const struct {
    const char* field;
    const engine::SceneObject* object;
  } refs[] = {
      {"garageBtn", m.garageBtn},
      {"settingBtn", m.settingBtn},
      {"resetBtn", m.resetBtn},
      {"throughBombBtn", m.throughBombBtn},
      {"levelNoTxt", m.levelNoTxt ? &m.levelNoTxt->gameObject : nullptr},
      {"allBtnPanel", m.allBtnPanel},
      {"controlBtns", m.controlBtns},
      {"earningCalculate", m.earningCalculate ? &m.earningCalculate->gameObject : nullptr},
      {"playerProgression", m.playerProgression ? &m.playerProgression->gameObject : nullptr},
      {"rivalProgression", m.rivalProgression ? &m.rivalProgression->gameObject : nullptr},
      {"BossFight", m.BossFight},
      {"upgradePanel", m.upgradePanel},
      {"otherBtns", m.otherBtns},
      {"settingPanel", m.settingPanel},
      {"carGaragePanel", m.carGaragePanel},
      {"modePanel", m.modePanel},
      {"gameFailScreen", m.gameFailScreen},
      {"cashTxt", m.cashTxt ? &m.cashTxt->gameObject : nullptr},
      {"VehicleInput", m.VehicleInput ? &m.VehicleInput->gameObject : nullptr},
      {"CamFollow", m.CamFollow ? &m.CamFollow->gameObject : nullptr},
      {"Env", m.Env ? &m.Env->gameObject : nullptr},
      {"CityEnv", m.CityEnv},
      {"directionalLight", m.directionalLight ? &m.directionalLight->gameObject : nullptr},
      {"GameCompleteScreen", m.GameCompleteScreen},
      {"GameFailScreen", m.GameFailScreen},
      {"GameMusic", m.GameMusic ? &m.GameMusic->gameObject : nullptr},
      {"SoundImpact", m.SoundImpact ? &m.SoundImpact->gameObject : nullptr},
      {"GameComplete", m.GameComplete ? &m.GameComplete->gameObject : nullptr},
  };
  for (const auto& r : refs) {
    ASSERT_NE(r.object, nullptr) << r.field;
    EXPECT_EQ(r.object->Name(), r.field);
  }
  EXPECT_EQ(m.Levels.size(), 10u);
  EXPECT_EQ(m.Cars.size(), m._dataManager->unlockedCars.size());
  EXPECT_FALSE(m.rivalCars.empty());
  EXPECT_EQ(m.sideProps.size(), 3u);
  EXPECT_EQ(m.EnvForestMat.size(), 2u);
  EXPECT_EQ(m.EnvDesertMat.size(), 2u);
  ASSERT_NE(m.CamFollow->lerpPos, nullptr);
  ASSERT_NE(m.CamFollow->finalPos, nullptr);
  EXPECT_EQ(m.CamFollow->MainCam->transform.Parent(), &m.CamFollow->transform);
  EXPECT_EQ(m.earningCalculate->MinValue(), 0.f);
  EXPECT_EQ(m.earningCalculate->MaxValue(), 100.f);
  EXPECT_EQ(m.earningCalculate->Value(), 100.f) << "the meter starts full";
}

TEST(GamePlayScene, TheStoreOutlivesMissionReloadsAndEachLoadHasItsOwnController) {
  test::GamePlayHarness game;
  engine::WeakRef<GameManager> first(&game.Manager());
  DataManager* store = first->_dataManager;
  store->missionReward = 55.f;
  game.engine.scenes.LoadScene("GamePlay");
  game.Run(0.1);
  ASSERT_NE(GameManager::instance, nullptr);
  EXPECT_FALSE(first) << "the earlier controller went with its scene";
  EXPECT_EQ(GameManager::instance->_dataManager, store);
  EXPECT_EQ(game.engine.FindObjectsOfType<DataManager>(true).size(), 1u);
  EXPECT_FLOAT_EQ(store->missionReward, 55.f);
}

}  // namespace
}  // namespace game
