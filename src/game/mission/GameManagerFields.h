#pragma once
// The mission controller's scene references, grouped by who reads them, so a file that
// includes GameManager shows which part of the mission it touches: the HUD builders and
// the screens go through `hud`, the finish and the bot through `progress`, the camera
// and the rival's respawn through `cars`, the environment builder through `scenery`.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "game/mission/EarningsMeter.h"

namespace engine {
class SceneObject;
class MeshRenderer;
class Light;
class AudioSource;
class Text;
class Slider;
}  // namespace engine

namespace game {

class DataManager;
class LevelsData;
class StepToActivate;
class VehicleStandardInput;
class CameraFollower;

/// The heads-up display, the menu panels it opens and the result screens.
struct MissionHud {
  engine::SceneObject* garageBtn = nullptr;
  engine::SceneObject* settingBtn = nullptr;
  engine::SceneObject* resetBtn = nullptr;
  engine::SceneObject* throughBombBtn = nullptr;
  engine::Text* levelNoTxt = nullptr;
  engine::SceneObject* allBtnPanel = nullptr;
  engine::SceneObject* controlBtns = nullptr;
  /// Shows progress.earnings; the reward is never read from it.
  engine::Slider* earningCalculate = nullptr;
  engine::Slider* playerProgression = nullptr;
  engine::Slider* rivalProgression = nullptr;
  engine::SceneObject* BossFight = nullptr;
  engine::SceneObject* upgradePanel = nullptr;
  engine::SceneObject* otherBtns = nullptr;
  engine::SceneObject* settingPanel = nullptr;
  engine::SceneObject* carGaragePanel = nullptr;
  engine::SceneObject* modePanel = nullptr;
  /// The failure banner shown at a wreck.
  engine::SceneObject* gameFailScreen = nullptr;
  engine::Text* cashTxt = nullptr;
  engine::SceneObject* GameCompleteScreen = nullptr;
  /// The failure result screen.
  engine::SceneObject* GameFailScreen = nullptr;
};

/// The stored progress, the levels, and where this mission stands.
struct MissionProgress {
  DataManager* _dataManager = nullptr;
  std::vector<LevelsData*> Levels;
  LevelsData* CurrentLevel = nullptr;
  /// The first press of the race pedal has come.
  bool isGameStart = false;
  /// Game time of that first press: the mission's own clock counts from it.
  double playStartedAt = 0.0;
  /// The mission has ended (a finish crossed or a car wrecked).
  bool isFinishGame = false;
  /// On a bonus mission: 1 when the player crossed first, 0 when the rival did.
  int PlayerPos = 0;
  /// The player's remaining allowance as last reported; read at the finish as the reward basis.
  EarningsMeter earnings;
};

/// The cars on the track, and what drives and follows the player's.
struct MissionCars {
  std::vector<engine::SceneObject*> Cars;
  engine::SceneObject* ActiveCar = nullptr;
  std::vector<engine::Prefab> rivalCars;
  std::vector<engine::Prefab> deadRivals;
  engine::SceneObject* activeRivalCar = nullptr;
  bool isRivalCarActivated = false;
  VehicleStandardInput* VehicleInput = nullptr;
  CameraFollower* CamFollow = nullptr;
  // The rival's respawn state, written by a bomb hit.
  int randomCar = 0;
  bool isAgainInstantiate = false;
  int currentWayPointNo = 0;
  float progressDistance = 0.f;
};

/// The environments, the light and the level's finish props.
struct MissionScenery {
  std::vector<engine::MaterialPtr> EnvDesertMat;
  std::vector<engine::MaterialPtr> EnvForestMat;
  engine::MeshRenderer* Env = nullptr;
  engine::SceneObject* CityEnv = nullptr;
  std::vector<engine::MaterialPtr> envMats;
  std::vector<engine::SceneObject*> sideProps;
  engine::MaterialPtr desertSkyBox;
  engine::MaterialPtr forestSkyBox;
  engine::MaterialPtr citySkyBox;
  engine::Vec4 desertFog{0.87f, 0.76f, 0.58f, 1.f};
  engine::Vec4 foresetFog{0.72f, 0.8f, 0.86f, 1.f};
  engine::Light* directionalLight = nullptr;
  engine::SceneObject* EndSceneProps = nullptr;
  StepToActivate* stepActivateObj = nullptr;
  engine::SceneObject* FinishPoint = nullptr;
  engine::SceneObject* endPointParticles = nullptr;
};

/// The music and the effects channels.
struct MissionSound {
  engine::AudioSource* GameMusic = nullptr;
  engine::AudioSource* SoundImpact = nullptr;
  engine::AudioSource* GameComplete = nullptr;
};

}  // namespace game
