#include "game/mission/GameManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WaypointRoute.h"
#include "game/ads/RemoteValues.h"
#include "game/menus/MenuAdServices.h"
#include "game/menus/Setting.h"
#include "game/mission/DataManager.h"
#include "game/mission/LevelsData.h"
#include "game/vehicles/AiCarController.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/BombLauncher.h"
#include "game/vehicles/CameraFollower.h"
#include "game/vehicles/VehicleDamage.h"
#include "game/vehicles/VehicleStandardInput.h"
#include "platform/device/Vibration.h"

namespace game {

namespace {
// The city's sun is brighter; forest and desert keep whatever the light has.
constexpr float kCityLightIntensity = 1.3f;
constexpr float kMusicVolume = 0.2f;
constexpr float kEffectsVolume = 1.f;
constexpr int kVibrationMilliseconds = 5;
}  // namespace

GameManager* GameManager::instance = nullptr;

GameManager::~GameManager() { LetGoOfInstance(); }

void GameManager::OnDestroy() { LetGoOfInstance(); }

void GameManager::LetGoOfInstance() {
  if (instance != this) return;
  instance = nullptr;
  MissionContext::SetCurrent(nullptr);
}

void GameManager::Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void GameManager::Awake() {
  if (!instance) {
    instance = this;
    MissionContext::SetCurrent(this);
  }
  _dataManager = engine().FindObjectOfType<DataManager>(true);
  RegisterInvokable("InstantiateRivalCar", [this] { InstantiateRivalCar(); });
}

void GameManager::Start() {
  if (!_dataManager) {
    engine::log::Error("GameManager: no DataManager in the scene; the mission cannot be laid out");
    return;
  }
  if (Levels.empty()) {
    engine::log::Error("GameManager: the scene has no levels");
    return;
  }
  _dataManager->isGameComplete = false;
  int levelIndex = _dataManager->CurrentMissionNo;
  if (levelIndex < 0 || levelIndex >= static_cast<int>(Levels.size())) {
    // A stored index from outside the level list (an edited or damaged store) must not
    // crash the game: play the first level instead.
    engine::log::Warning("GameManager: stored level index " + std::to_string(levelIndex) +
                         " has no level; playing level 0");
    levelIndex = 0;
  }
  CurrentLevel = Levels[static_cast<std::size_t>(levelIndex)];
  ChangeEnv(CurrentLevel->ModeNo);
  CurrentLevel->gameObject.SetActive(true);
  LayOutHud();
  if (CurrentLevel->isBonusMission) LayOutBonusMission();
  SetCar(_dataManager->selectedCar);
  UpdateCash();
  CheckSettingForSounds(_dataManager->_sounds);
  if (VehicleInput) VehicleInput->manager = this;
  if (RemoteValues::instance) {
    RemoteValues::instance->Show_GamePlay_Banner_Ad();
    // The count before this mission: the first mission reports 0.
    RemoteValues::instance->LogLevelStart(_dataManager->missionNoToShow);
  }
}

void GameManager::LayOutHud() {
  if (levelNoTxt) levelNoTxt->text = "MISSION " + std::to_string(_dataManager->missionNoToShow + 1);
  if (_dataManager->missionNoToShow >= 1) Show(upgradePanel, true);
  if (_dataManager->missionNoToShow >= 3) Show(garageBtn, true);
}

void GameManager::LayOutBonusMission() {
  if (playerProgression) playerProgression->gameObject.SetActive(true);
  if (rivalProgression) rivalProgression->gameObject.SetActive(true);
  Show(allBtnPanel, false);
  Show(BossFight, true);
  if (playerProgression && CurrentLevel->levelWayPoint) {
    playerProgression->SetMaxValue(CurrentLevel->levelWayPoint->Length());
  }
  if (rivalProgression && CurrentLevel->rivalWayPoint) {
    rivalProgression->SetMaxValue(CurrentLevel->rivalWayPoint->Length());
  }
}

void GameManager::ChangeEnv(int EnvIndex) {
  if (EnvIndex < 0 || EnvIndex > 2) {
    engine::log::Warning("GameManager: environment " + std::to_string(EnvIndex) + " does not exist");
    return;
  }
  auto& look = engine::RenderSettings::Of(engine());
  if (Env) Env->gameObject.SetActive(false);
  Show(CityEnv, false);
  if (Env) envMats = Env->sharedMaterials;
  auto prop = [this](int i) { return i < static_cast<int>(sideProps.size()) ? sideProps[static_cast<std::size_t>(i)] : nullptr; };
  auto groundMaterials = [this](const std::vector<engine::MaterialPtr>& mats) {
    if (!Env) return;
    envMats.resize(std::max<std::size_t>(envMats.size(), 2));
    for (std::size_t i = 0; i < 2 && i < mats.size(); ++i) envMats[i] = mats[i];
    Env->gameObject.SetActive(true);
    Env->SetMaterials(envMats);
  };
  if (EnvIndex == 2) {
    groundMaterials(EnvDesertMat);
    Show(prop(0), false);
    Show(prop(1), false);
    look.skybox = desertSkyBox;
    look.fogColor = desertFog;
  } else if (EnvIndex == 1) {
    Show(CityEnv, true);
    Show(prop(0), false);
    Show(prop(2), false);
    look.skybox = citySkyBox;
    look.fogColor = foresetFog;
    if (directionalLight) directionalLight->intensity = kCityLightIntensity;
  } else {
    groundMaterials(EnvForestMat);
    Show(prop(1), false);
    Show(prop(2), false);
    look.skybox = forestSkyBox;
    look.fogColor = foresetFog;
  }
  Show(prop(EnvIndex), true);
}

void GameManager::SetCar(int CarIndex) {
  if (CarIndex < 0 || CarIndex >= static_cast<int>(Cars.size()) || !Cars[static_cast<std::size_t>(CarIndex)]) {
    engine::log::Warning("GameManager: car " + std::to_string(CarIndex) + " does not exist; using car 0");
    CarIndex = 0;
    if (Cars.empty()) return;
  }
  if (!CurrentLevel) return;
  // Only one player car is ever shown: a garage change hides the one driven before.
  if (ActiveCar && ActiveCar != Cars[static_cast<std::size_t>(CarIndex)]) ActiveCar->SetActive(false);
  ActiveCar = Cars[static_cast<std::size_t>(CarIndex)];
  if (CurrentLevel->spawnPoint) {
    const engine::Transform& spawn = CurrentLevel->spawnPoint->transform;
    ActiveCar->transform.SetPositionAndRotation(spawn.Position(), spawn.Rotation());
  }
  ActiveCar->SetActive(true);
  if (CamFollow) CamFollow->StartFollowCar();
  if (VehicleInput) VehicleInput->target = ActiveCar->GetComponent<engine::VehicleController>();
  if (auto* assist = ActiveCar->GetComponent<AiCarController>()) {
    assist->circuit = CurrentLevel->levelWayPoint;
    assist->carHelperObj = nullptr;
    assist->currentPointIndex = 0;
    if (CurrentLevel->levelWayPoint && !CurrentLevel->levelWayPoint->Waypoints().empty()) {
      assist->carHelperObj = CurrentLevel->levelWayPoint->Waypoints().front();
    }
  }
  if (!CurrentLevel->isBonusMission) return;
  if (auto* damage = ActiveCar->GetComponent<VehicleDamage>(); damage && damage->healthObj) {
    damage->healthObj->SetActive(true);
    damage->healthObj->transform.SetParent(nullptr, true);
  }
  if (!isRivalCarActivated) {
    isRivalCarActivated = true;
    SetRivalCar();
  }
}

void GameManager::UpdateCash() {
  if (cashTxt && _dataManager) cashTxt->text = std::to_string(_dataManager->cash);
}

void GameManager::CheckSettingForSounds(int SoundStatus) {
  if (SoundStatus == 1) {
    if (GameMusic) GameMusic->volume = kMusicVolume;
    if (SoundImpact) SoundImpact->volume = kEffectsVolume;
  } else if (SoundStatus == 0) {
    if (GameMusic) GameMusic->volume = 0.f;
    if (SoundImpact) SoundImpact->volume = 0.f;
  }
}

void GameManager::HideBossFight() {
  Show(allBtnPanel, true);
  Show(BossFight, false);
}

void GameManager::TapToPlay() {
  // Only a finish writes the reward, so an earlier mission's must not be paid again by a
  // wreck in this one: play starts with nothing earned.
  if (_dataManager) _dataManager->missionReward = 0.f;
  Show(settingBtn, false);
  Show(resetBtn, true);
  Show(controlBtns, true);
  if (earningCalculate) earningCalculate->gameObject.SetActive(true);
  Show(otherBtns, false);
  if (CurrentLevel && CurrentLevel->isBonusMission) {
    Show(throughBombBtn, true);
    if (earningCalculate) earningCalculate->gameObject.SetActive(false);
    if (activeRivalCar) {
      if (auto* driver = activeRivalCar->GetComponent<AiCarPhysics>()) driver->isStart = true;
    }
  }
  Show(upgradePanel, false);
}

void GameManager::OpenSettingPanel() {
  Show(settingPanel, true);
  if (auto* settings = settingPanel ? settingPanel->GetComponent<Setting>() : nullptr) {
    if (!settings->_dataManager) settings->_dataManager = _dataManager;
    settings->SettingStatus();
  }
}

void GameManager::OpenCarGarage() {
  Show(carGaragePanel, true);
  MenuAdServices& ads = MenuAds(engine());
  ads.Hide_All_Banner_Ad();
  ads.Show_VehicleSelection_Banner_Ad();
}

void GameManager::OpenModeSelection() { Show(modePanel, true); }

void GameManager::ResetCar() {
  if (!ActiveCar) return;
  const engine::Vec3 p = ActiveCar->transform.Position();
  ActiveCar->transform.SetPositionAndRotation(engine::Vec3(0.f, p.y + 1.f, p.z + 3.f), engine::Quat(1.f, 0.f, 0.f, 0.f));
}

void GameManager::Vibrate() {
  if (!_dataManager || _dataManager->_vibrations != 1) return;
  if (auto* vibration = engine().services.Get<platform::Vibration>()) vibration->Vibrate(kVibrationMilliseconds);
}

void GameManager::PlaySoundClip(const engine::AudioClipPtr& _Clip, float volume) {
  if (!_dataManager || _dataManager->_sounds != 1 || !SoundImpact || !_Clip) return;
  SoundImpact->volume = volume;
  SoundImpact->PlayOneShot(_Clip);
}

MissionState GameManager::State() const {
  if (!HasStarted()) return MissionState::Loading;
  if (isFinishGame) return MissionState::Finished;
  return isGameStart ? MissionState::Playing : MissionState::LaidOut;
}

engine::Vec3 GameManager::PlayerCarPosition() const {
  return ActiveCar ? ActiveCar->transform.Position() : engine::Vec3(0.f);
}

engine::Vec3 GameManager::PlayerCarEulerAngles() const {
  return ActiveCar ? ActiveCar->transform.EulerAngles() : engine::Vec3(0.f);
}

float GameManager::PlayerCarSpeed() const {
  auto* car = ActiveCar ? ActiveCar->GetComponent<engine::VehicleController>() : nullptr;
  return car ? car->speed : 0.f;
}

float GameManager::PlayerDamageAllowance() const {
  auto* damage = ActiveCar ? ActiveCar->GetComponent<VehicleDamage>() : nullptr;
  return damage ? damage->maxDamage : 0.f;
}

void GameManager::PressPedal() {
  if (VehicleInput) VehicleInput->OnRaceDown();
}

void GameManager::ReleasePedal() {
  if (VehicleInput) VehicleInput->OnRaceUp();
}

}  // namespace game
