#pragma once
// The player's progress: coins, unlocked cars, the selected car, upgrade levels, mission
// counters, environment and the sound and vibration switches. Every setter writes its
// key through to the persistent store at once; there is no save step. One instance lives
// for the whole run on an object that survives scene loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

#include "platform/store/MemoryStore.h"
#include "platform/store/PersistentStore.h"

namespace game {

class DataManager : public engine::Behaviour {
 public:
  ~DataManager() override;

  // Stored values (fields are read directly by the rest of the game).
  int cash = 0;
  std::vector<bool> unlockedCars;
  int selectedCar = 0;
  // Values that live only while the app runs; other screens assign them directly.
  bool allCarUnlocked = false;
  int GetRecentVehicleNoToUnlock = 0;
  int vehicleCounter = 0;
  std::vector<int> engineUpgrade;
  std::vector<int> handlingUpgrade;
  std::vector<int> brakeUpgrade;
  int ModeNo = 0;
  int CurrentMissionNo = 0;
  int missionNoToShow = 0;
  int _sounds = 0;
  int _vibrations = 0;
  bool isGameComplete = false;
  float missionReward = 0.f;

  /// The first store created in this run (null once it is destroyed).
  static DataManager* instance;

  /// Levels in the loop and wins per earned car: the ranges of `CurrentMissionNo` (0..9)
  /// and `vehicleCounter` (0..3) that loading holds the stored values to.
  static constexpr int kLevelCount = 10;
  static constexpr int kWinsPerCar = 4;

  /// Sizes the four per-car arrays; the scene calls it when it creates the store.
  void SizeCarArrays(int carCount);

  /// Adds `_cash` (may be negative) to the coins and stores the total.
  void SetCash(int _cash);
  /// Unlocks one car for good.
  void SetUnlockedCars(int _SelectedCar);
  /// Makes car `selectedIndex` the one driven in missions.
  void SetSelectedCar(int selectedIndex);
  /// Stores the won missions counted towards the next car.
  void SetVehicleCounter(int _vehicleCounter);
  /// Raises one car's engine level by one.
  void SetEngineUpgrade(int CarNo);
  /// Raises one car's handling level by one.
  void SetHandlingUpgrade(int CarNo);
  /// Raises one car's brake level by one.
  void SetBrakeUpgrade(int CarNo);
  /// Stores the environment picked on the mode screen.
  void SetModeNo(int _modeNo);
  /// Stores the index of the level to play next.
  void SetMissionNo(int _currentMission);
  /// Stores the number of missions won or skipped.
  void SetMissionNoToShow(int _missionNoToShow);
  /// Sound on (1) or off (0).
  void SetSounds(int sounds);
  /// Vibration on (1) or off (0).
  void SetVibration(int vibration);

  /// Reloads the unlocked cars from the store (only an exact 1 unlocks).
  void GetUnlockedCars();
  /// Reload the engine, handling and brake levels from the store.
  void GetEngineUpgrades();
  void GetHandlingUpgrades();
  void GetBrakeUpgrades();

  /// Forgets the stored values held in memory and reads them all again, as at start (a
  /// scripted run seeds the store, then reloads); the values that live only while the app
  /// runs are kept.
  void ReadStore();

  /// While the returned batch lives, the setters' writes reach the disk together or not at
  /// all (each setter still means what it says).
  [[nodiscard]] platform::StoreBatch WriteTogether();

  /// The store key of a per-car value: "Car" + 10 -> "Car10".
  static std::string CarKey(const char* prefix, int carIndex);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::PersistentStore& Store();
  bool ValidCar(int index, const char* what) const;
  void RaiseUpgrade(std::vector<int>& levels, const char* prefix, int carNo);
  void LoadLevels(std::vector<int>& levels, const char* prefix);
  void RepairOutOfRange();

  platform::PersistentStore* store_ = nullptr;
  // Only when the app provided no store: progress then lasts for this run alone.
  std::unique_ptr<platform::MemoryStore> fallbackStore_;
};

}  // namespace game
