#include "game/mission/DataManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/mission/StoreKeys.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PersistentStore.h"

namespace game {

using namespace StoreKeys;

DataManager* DataManager::instance = nullptr;

DataManager::~DataManager() {
  if (instance == this) instance = nullptr;
}

std::string DataManager::CarKey(const char* prefix, int carIndex) { return prefix + std::to_string(carIndex); }

void DataManager::SizeCarArrays(int carCount) {
  const auto n = static_cast<std::size_t>(carCount < 0 ? 0 : carCount);
  unlockedCars.assign(n, false);
  engineUpgrade.assign(n, 0);
  handlingUpgrade.assign(n, 0);
  brakeUpgrade.assign(n, 0);
}

void DataManager::Awake() {
  if (!instance) instance = this;
  engine().DontDestroyOnLoad(gameObject);
}

void DataManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

platform::PersistentStore& DataManager::Store() {
  if (store_) return *store_;
  store_ = engine().services.Get<platform::PersistentStore>();
  if (!store_) {
    // Without a store the game still plays; progress just does not outlive the run.
    engine::log::Error("DataManager: no persistent store was provided; progress is kept in memory only");
    fallbackStore_ = std::make_unique<platform::MemoryStore>();
    store_ = fallbackStore_.get();
  }
  return *store_;
}

void DataManager::Start() {
  platform::PersistentStore& store = Store();
  cash = store.GetInt(kCash);
  // First run: sound and vibration on and the first car owned, written before the car
  // list is read so that car 0 loads as unlocked.
  if (store.GetInt(kFirstTime) == 0) {
    SetSounds(1);
    SetVibration(1);
    store.SetInt(CarKey(kCarPrefix, 0), 1);
    store.SetInt(kFirstTime, 1);
  }
  GetUnlockedCars();
  selectedCar = store.GetInt(kSelectedCar);
  vehicleCounter = store.GetInt(kVehicleCounter);
  GetEngineUpgrades();
  GetHandlingUpgrades();
  GetBrakeUpgrades();
  CurrentMissionNo = store.GetInt(kLevelNo);
  missionNoToShow = store.GetInt(kMissionToShow);
  ModeNo = store.GetInt(kModeNo);
  _sounds = store.GetInt(kSounds);
  _vibrations = store.GetInt(kVibrations);
  RepairOutOfRange();
}

void DataManager::ReadStore() {
  // Loading only ever unlocks; a store that locks a car again must show it locked.
  std::fill(unlockedCars.begin(), unlockedCars.end(), false);
  Start();
}

// An edited or damaged store can hold counters no screen ever writes. Left alone, a car
// counter outside 0..3 never reaches the next car again and a level index outside the
// loop only counts on from where it is, so both start over at 0.
void DataManager::RepairOutOfRange() {
  std::string repairs;
  const auto note = [&repairs](const char* key, int value) {
    repairs += (repairs.empty() ? "\"" : ", \"") + std::string(key) + "\" " + std::to_string(value) + " -> 0";
  };
  const auto together = WriteTogether();
  if (vehicleCounter < 0 || vehicleCounter >= kWinsPerCar) {
    note(kVehicleCounter, vehicleCounter);
    SetVehicleCounter(0);
  }
  if (CurrentMissionNo < 0 || CurrentMissionNo >= kLevelCount) {
    note(kLevelNo, CurrentMissionNo);
    SetMissionNo(0);
  }
  if (!repairs.empty()) engine::log::Warning("DataManager: repaired stored progress out of range: " + repairs);
}

platform::StoreBatch DataManager::WriteTogether() { return platform::StoreBatch(Store()); }

void DataManager::GetUnlockedCars() {
  platform::PersistentStore& store = Store();
  // Only an exact 1 unlocks; loading never locks a car that is already unlocked.
  for (std::size_t i = 0; i < unlockedCars.size(); ++i) {
    if (store.GetInt(CarKey(kCarPrefix, static_cast<int>(i))) == 1) unlockedCars[i] = true;
  }
}

void DataManager::LoadLevels(std::vector<int>& levels, const char* prefix) {
  platform::PersistentStore& store = Store();
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = store.GetInt(CarKey(prefix, static_cast<int>(i)));
}

void DataManager::GetEngineUpgrades() { LoadLevels(engineUpgrade, kEnginePrefix); }
void DataManager::GetHandlingUpgrades() { LoadLevels(handlingUpgrade, kHandlingPrefix); }
void DataManager::GetBrakeUpgrades() { LoadLevels(brakeUpgrade, kBrakePrefix); }

bool DataManager::ValidCar(int index, const char* what) const {
  if (index >= 0 && static_cast<std::size_t>(index) < unlockedCars.size()) return true;
  // A bad index from a screen must not write past the car arrays.
  engine::log::Error(std::string("DataManager: ") + what + " for car " + std::to_string(index) +
                     ", which does not exist; ignored");
  return false;
}

void DataManager::SetCash(int _cash) {
  cash += _cash;
  Store().SetInt(kCash, cash);
}

void DataManager::SetUnlockedCars(int _SelectedCar) {
  if (!ValidCar(_SelectedCar, "unlock")) return;
  unlockedCars[static_cast<std::size_t>(_SelectedCar)] = true;
  Store().SetInt(CarKey(kCarPrefix, _SelectedCar), 1);
}

void DataManager::SetSelectedCar(int selectedIndex) {
  selectedCar = selectedIndex;
  Store().SetInt(kSelectedCar, selectedCar);
}

void DataManager::SetVehicleCounter(int _vehicleCounter) {
  vehicleCounter = _vehicleCounter;
  Store().SetInt(kVehicleCounter, vehicleCounter);
}

void DataManager::RaiseUpgrade(std::vector<int>& levels, const char* prefix, int carNo) {
  if (!ValidCar(carNo, prefix)) return;
  int& level = levels[static_cast<std::size_t>(carNo)];
  Store().SetInt(CarKey(prefix, carNo), level + 1);
  ++level;
}

void DataManager::SetEngineUpgrade(int CarNo) { RaiseUpgrade(engineUpgrade, kEnginePrefix, CarNo); }
void DataManager::SetHandlingUpgrade(int CarNo) { RaiseUpgrade(handlingUpgrade, kHandlingPrefix, CarNo); }
void DataManager::SetBrakeUpgrade(int CarNo) { RaiseUpgrade(brakeUpgrade, kBrakePrefix, CarNo); }

void DataManager::SetModeNo(int _modeNo) {
  ModeNo = _modeNo;
  Store().SetInt(kModeNo, ModeNo);
}

void DataManager::SetMissionNo(int _currentMission) {
  CurrentMissionNo = _currentMission;
  Store().SetInt(kLevelNo, CurrentMissionNo);
}

void DataManager::SetMissionNoToShow(int _missionNoToShow) {
  missionNoToShow = _missionNoToShow;
  Store().SetInt(kMissionToShow, missionNoToShow);
}

void DataManager::SetSounds(int sounds) {
  _sounds = sounds;
  Store().SetInt(kSounds, _sounds);
}

void DataManager::SetVibration(int vibration) {
  _vibrations = vibration;
  Store().SetInt(kVibrations, _vibrations);
}

}  // namespace game
