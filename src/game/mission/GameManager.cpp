/*
 * Prepares a mission when the gameplay scene starts, then switches its panels, cars and sound as
 * play goes on. Awake claims the shared instance and finds the DataManager; Start reads the stored
 * level and car from it, sets CurrentLevel, and runs the environment, HUD and car steps, which
 * depend on that level. TapToPlay later swaps the waiting layout for the in-play one and releases
 * the rival. The hud, progress, cars, scenery and sound groups hold the shared state, and their
 * pointers are mostly tested before use, so a scene may lack optional pieces.
 */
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
#include "game/ads/MenuAdServices.h"
#include "game/ads/RemoteValues.h"
#include "game/mission/DataManager.h"
#include "game/mission/LevelsData.h"
#include "game/mission/SettingsPanel.h"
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
// Only the starting level of the effects channel: PlaySoundClip overwrites it with the volume
// given for each clip.
constexpr float kEffectsVolume = 1.f;
constexpr int kVibrationMilliseconds = 5;
}  // namespace

GameManager* GameManager::instance = nullptr;

GameManager::~GameManager() { LetGoOfInstance(); }

void GameManager::OnDestroy() { LetGoOfInstance(); }

// Runs from both OnDestroy and the destructor, so it has to tolerate a second call: after the
// first, instance no longer equals this and nothing happens. The same test keeps a manager that
// never became the instance from clearing the one that did. The MissionContext pointer is dropped
// together with the instance, so neither outlives the object.
void GameManager::LetGoOfInstance() {
  if (instance != this) return;
  instance = nullptr;
  MissionContext::SetCurrent(nullptr);
}

void GameManager::Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void GameManager::Awake() {
  // The first manager to wake keeps the role; a later one leaves both the instance and the mission
  // context alone.
  if (!instance) {
    instance = this;
    MissionContext::SetCurrent(this);
  }
  progress._dataManager = engine().FindObjectOfType<DataManager>(true);
  // Makes the rival's creation callable by name; the string has to match the one used to invoke
  // it.
  RegisterInvokable("InstantiateRivalCar", [this] { InstantiateRivalCar(); });
}

// Lays out the mission in a fixed order. Without a DataManager or any levels it stops early,
// leaving CurrentLevel unset, and SetCar then places no car.
void GameManager::Start() {
  if (!progress._dataManager) {
    engine::log::Error("GameManager: no DataManager in the scene; the mission cannot be laid out");
    return;
  }
  if (progress.Levels.empty()) {
    engine::log::Error("GameManager: the scene has no levels");
    return;
  }
  // The result screen reads this flag to tell a win from a loss, so a win left from an earlier
  // mission must be cleared before play.
  progress._dataManager->isGameComplete = false;
  int levelIndex = progress._dataManager->CurrentMissionNo;
  if (levelIndex < 0 || levelIndex >= static_cast<int>(progress.Levels.size())) {
    // A stored index from outside the level list (an edited or damaged store) must not
    // crash the game: play the first level instead.
    engine::log::Warning("GameManager: stored level index " + std::to_string(levelIndex) +
                         " has no level; playing level 0");
    levelIndex = 0;
  }
  progress.CurrentLevel = progress.Levels[static_cast<std::size_t>(levelIndex)];
  ChangeEnv(progress.CurrentLevel->ModeNo);
  progress.CurrentLevel->gameObject.SetActive(true);
  LayOutHud();
  if (progress.CurrentLevel->isBonusMission) LayOutBonusMission();
  // Has to follow the choice of CurrentLevel, which supplies the spawn point, the route and the
  // bonus flag that SetCar reads.
  SetCar(progress._dataManager->selectedCar);
  UpdateCash();
  CheckSettingForSounds(progress._dataManager->_sounds);
  if (cars.VehicleInput) cars.VehicleInput->manager = this;
  if (RemoteValues::instance) {
    RemoteValues::instance->Show_GamePlay_Banner_Ad();
    // The count before this mission: the first mission reports 0.
    RemoteValues::instance->LogLevelStart(progress._dataManager->missionNoToShow);
  }
}

// missionNoToShow counts from 0, so a stored 0 reads "MISSION 1". The upgrade panel therefore
// appears from mission 2 and the garage button from mission 4.
void GameManager::LayOutHud() {
  if (hud.levelNoTxt) hud.levelNoTxt->text = "MISSION " + std::to_string(progress._dataManager->missionNoToShow + 1);
  if (progress._dataManager->missionNoToShow >= 1) Show(hud.upgradePanel, true);
  if (progress._dataManager->missionNoToShow >= 3) Show(hud.garageBtn, true);
}

void GameManager::LayOutBonusMission() {
  if (hud.playerProgression) hud.playerProgression->gameObject.SetActive(true);
  if (hud.rivalProgression) hud.rivalProgression->gameObject.SetActive(true);
  Show(hud.allBtnPanel, false);
  Show(hud.BossFight, true);
  // Each bar's maximum is the length of its own route, so progress is measured as distance along
  // that route, and the two bars may have different scales.
  if (hud.playerProgression && progress.CurrentLevel->levelWayPoint) {
    hud.playerProgression->SetMaxValue(progress.CurrentLevel->levelWayPoint->Length());
  }
  if (hud.rivalProgression && progress.CurrentLevel->rivalWayPoint) {
    hud.rivalProgression->SetMaxValue(progress.CurrentLevel->rivalWayPoint->Length());
  }
}

// An index outside 0 to 2 returns before anything is touched, so the present scenery stays.
// Otherwise the shared ground and the city are both hidden first, and the chosen branch turns back
// on just the one it needs.
void GameManager::ChangeEnv(int EnvIndex) {
  if (EnvIndex < 0 || EnvIndex > 2) {
    engine::log::Warning("GameManager: environment " + std::to_string(EnvIndex) + " does not exist");
    return;
  }
  auto& look = engine::RenderSettings::Of(engine());
  if (scenery.Env) scenery.Env->gameObject.SetActive(false);
  Show(scenery.CityEnv, false);
  if (scenery.Env) scenery.envMats = scenery.Env->sharedMaterials;
  // A missing prop gives null, which Show ignores, so a short sideProps list is allowed.
  auto prop = [this](int i) {
    return i < static_cast<int>(scenery.sideProps.size()) ? scenery.sideProps[static_cast<std::size_t>(i)] : nullptr;
  };
  // Replaces just the first two material slots and keeps the rest: with three slots on the ground
  // and two in mats, slots 0 and 1 change and slot 2 stays. The resize guarantees that both slots
  // exist before they are written.
  auto groundMaterials = [this](const std::vector<engine::MaterialPtr>& mats) {
    if (!scenery.Env) return;
    scenery.envMats.resize(std::max<std::size_t>(scenery.envMats.size(), 2));
    for (std::size_t i = 0; i < 2 && i < mats.size(); ++i) scenery.envMats[i] = mats[i];
    scenery.Env->gameObject.SetActive(true);
    scenery.Env->SetMaterials(scenery.envMats);
  };
  if (EnvIndex == 2) {
    groundMaterials(scenery.EnvDesertMat);
    Show(prop(0), false);
    Show(prop(1), false);
    look.skybox = scenery.desertSkyBox;
    look.fogColor = scenery.desertFog;
  } else if (EnvIndex == 1) {
    Show(scenery.CityEnv, true);
    Show(prop(0), false);
    Show(prop(2), false);
    look.skybox = scenery.citySkyBox;
    look.fogColor = scenery.foresetFog;
    if (scenery.directionalLight) scenery.directionalLight->intensity = kCityLightIntensity;
  } else {
    groundMaterials(scenery.EnvForestMat);
    Show(prop(1), false);
    Show(prop(2), false);
    look.skybox = scenery.forestSkyBox;
    look.fogColor = scenery.foresetFog;
  }
  // Each branch has hidden the other two props, so this leaves one visible: for index 1, props 0
  // and 2 are off and prop 1 is on.
  Show(prop(EnvIndex), true);
}

// Used for the first layout and for later car changes, so it must cope with a car already on the
// road. The range test comes before the list is indexed, and a bad index falls back to car 0.
// Without a current level nothing changes.
void GameManager::SetCar(int CarIndex) {
  if (CarIndex < 0 || CarIndex >= static_cast<int>(cars.Cars.size()) ||
      !cars.Cars[static_cast<std::size_t>(CarIndex)]) {
    engine::log::Warning("GameManager: car " + std::to_string(CarIndex) + " does not exist; using car 0");
    CarIndex = 0;
    if (cars.Cars.empty()) return;
  }
  if (!progress.CurrentLevel) return;
  // Only one player car is ever shown: a garage change hides the one driven before.
  if (cars.ActiveCar && cars.ActiveCar != cars.Cars[static_cast<std::size_t>(CarIndex)])
    cars.ActiveCar->SetActive(false);
  cars.ActiveCar = cars.Cars[static_cast<std::size_t>(CarIndex)];
  // The car is moved while the previous one is already hidden and before it is activated itself,
  // so it appears at the spawn point. A level without a spawn point leaves it where it stands.
  if (progress.CurrentLevel->spawnPoint) {
    const engine::Transform& spawn = progress.CurrentLevel->spawnPoint->transform;
    cars.ActiveCar->transform.SetPositionAndRotation(spawn.Position(), spawn.Rotation());
  }
  cars.ActiveCar->SetActive(true);
  if (cars.CamFollow) cars.CamFollow->StartFollowCar();
  if (cars.VehicleInput) cars.VehicleInput->target = cars.ActiveCar->GetComponent<engine::VehicleController>();
  // The assist restarts from the first waypoint. The helper is cleared first, so a level with no
  // route or an empty one doesn't leave it aiming at an old waypoint.
  if (auto* assist = cars.ActiveCar->GetComponent<AiCarController>()) {
    assist->circuit = progress.CurrentLevel->levelWayPoint;
    assist->carHelperObj = nullptr;
    assist->currentPointIndex = 0;
    if (progress.CurrentLevel->levelWayPoint && !progress.CurrentLevel->levelWayPoint->Waypoints().empty()) {
      assist->carHelperObj = progress.CurrentLevel->levelWayPoint->Waypoints().front();
    }
  }
  if (!progress.CurrentLevel->isBonusMission) return;
  // On bonus missions the health object is shown and detached from the car, so it no longer
  // follows the car's transform through the hierarchy.
  if (auto* damage = cars.ActiveCar->GetComponent<VehicleDamage>(); damage && damage->healthObj) {
    damage->healthObj->SetActive(true);
    damage->healthObj->transform.SetParent(nullptr, true);
  }
  // The flag is set on the first pass, so changing cars during the same mission doesn't set up a
  // second rival.
  if (!cars.isRivalCarActivated) {
    cars.isRivalCarActivated = true;
    SetRivalCar();
  }
}

// The text is a copy of the total, so this must be called again after the stored cash changes.
void GameManager::UpdateCash() {
  if (hud.cashTxt && progress._dataManager) hud.cashTxt->text = std::to_string(progress._dataManager->cash);
}

void GameManager::CheckSettingForSounds(int SoundStatus) {
  if (SoundStatus == 1) {
    if (sound.GameMusic) sound.GameMusic->volume = kMusicVolume;
    if (sound.SoundImpact) sound.SoundImpact->volume = kEffectsVolume;
  } else if (SoundStatus == 0) {
    if (sound.GameMusic) sound.GameMusic->volume = 0.f;
    if (sound.SoundImpact) sound.SoundImpact->volume = 0.f;
  }
}

void GameManager::HideBossFight() {
  Show(hud.allBtnPanel, true);
  Show(hud.BossFight, false);
}

// Bonus missions share the common switches first, then differ: the bomb button appears, the
// earnings readout just shown is hidden again, and the rival's driver is allowed to start. Until
// then an existing rival isn't started from here.
void GameManager::TapToPlay() {
  // Only a finish writes the reward, so an earlier mission's must not be paid again by a
  // wreck in this one: play starts with nothing earned.
  if (progress._dataManager) progress._dataManager->missionReward = 0.f;
  Show(hud.settingBtn, false);
  Show(hud.resetBtn, true);
  Show(hud.controlBtns, true);
  if (hud.earningCalculate) hud.earningCalculate->gameObject.SetActive(true);
  Show(hud.otherBtns, false);
  if (progress.CurrentLevel && progress.CurrentLevel->isBonusMission) {
    Show(hud.throughBombBtn, true);
    if (hud.earningCalculate) hud.earningCalculate->gameObject.SetActive(false);
    if (cars.activeRivalCar) {
      if (auto* driver = cars.activeRivalCar->GetComponent<AiCarPhysics>()) driver->isStart = true;
    }
  }
  Show(hud.upgradePanel, false);
}

void GameManager::OpenSettingPanel() {
  Show(hud.settingPanel, true);
  // The panel is filled from the stored settings each time it opens, so its switches match the
  // saved values.
  if (auto* settings = hud.settingPanel ? hud.settingPanel->GetComponent<SettingsPanel>() : nullptr) {
    settings->ShowStoredSwitches(progress._dataManager);
  }
}

void GameManager::OpenCarGarage() {
  Show(hud.carGaragePanel, true);
  MenuAdServices& ads = MenuAds(engine());
  // Hiding comes first, because the call covers all banners and would also take down the garage's
  // own if made afterwards.
  ads.Hide_All_Banner_Ad();
  ads.Show_VehicleSelection_Banner_Ad();
}

void GameManager::OpenModeSelection() { Show(hud.modePanel, true); }

// Height and distance are taken from the car's present position while x is dropped: from (4, 0.5,
// 120) it goes to (0, 1.5, 123). Speed isn't changed here.
void GameManager::ResetCar() {
  if (!cars.ActiveCar) return;
  const engine::Vec3 p = cars.ActiveCar->transform.Position();
  cars.ActiveCar->transform.SetPositionAndRotation(engine::Vec3(0.f, p.y + 1.f, p.z + 3.f),
                                                   engine::Quat(1.f, 0.f, 0.f, 0.f));
}

void GameManager::Vibrate() {
  if (!progress._dataManager || progress._dataManager->_vibrations != 1) return;
  if (auto* vibration = engine().services.Get<platform::Vibration>()) vibration->Vibrate(kVibrationMilliseconds);
}

// Plays nothing unless the stored sound setting is exactly 1. The volume is set on the channel
// itself and stays there after the clip, until another clip or CheckSettingForSounds changes it.
void GameManager::PlaySoundClip(const engine::AudioClipPtr& _Clip, float volume) {
  if (!progress._dataManager || progress._dataManager->_sounds != 1 || !sound.SoundImpact || !_Clip) return;
  sound.SoundImpact->volume = volume;
  sound.SoundImpact->PlayOneShot(_Clip);
}

// The order of the tests matters: a finished mission reports Finished even while isGameStart is
// still set, and nothing but Loading is reported before Start has run.
MissionState GameManager::State() const {
  if (!HasStarted()) return MissionState::Loading;
  if (progress.isFinishGame) return MissionState::Finished;
  return progress.isGameStart ? MissionState::Playing : MissionState::LaidOut;
}

// Without an active car this gives the origin, which a caller can't tell from a real position
// there; State tells whether layout has happened.
engine::Vec3 GameManager::PlayerCarPosition() const {
  return cars.ActiveCar ? cars.ActiveCar->transform.Position() : engine::Vec3(0.f);
}

engine::Vec3 GameManager::PlayerCarEulerAngles() const {
  return cars.ActiveCar ? cars.ActiveCar->transform.EulerAngles() : engine::Vec3(0.f);
}

// Zero means either a standing car or no car or controller to read.
float GameManager::PlayerCarSpeed() const {
  auto* car = cars.ActiveCar ? cars.ActiveCar->GetComponent<engine::VehicleController>() : nullptr;
  return car ? car->speed : 0.f;
}

float GameManager::PlayerDamageAllowance() const {
  auto* damage = cars.ActiveCar ? cars.ActiveCar->GetComponent<VehicleDamage>() : nullptr;
  return damage ? damage->maxDamage : 0.f;
}

// Goes through the same input object that drives the player's car, so a scripted press takes the
// player's path; it does nothing when the scene has no input.
void GameManager::PressPedal() {
  if (cars.VehicleInput) cars.VehicleInput->OnRaceDown();
}

void GameManager::ReleasePedal() {
  if (cars.VehicleInput) cars.VehicleInput->OnRaceUp();
}

}  // namespace game
