/*
 * Checks how the player's progress is loaded, changed and kept, using a SQLite store in a scratch
 * folder. A Run is one start of the app: StartRun builds a fresh engine on that folder, and
 * Started ticks it once before the tests read the loaded values. What a setter does is checked in
 * the fields, in the store and again in a later run. Further tests cover first-run defaults,
 * refused car indexes, scene loads, the repair of stored counters and a process that ends in the
 * middle of a pay-out.
 */
#include "game/mission/DataManager.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/mission/FinishCompletion.h"
#include "platform/store/SqliteStore.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A progress file in a scratch folder, and a way to start a "run" of the game on it.
class DataManagerTest : public ::testing::Test {
 protected:
  // One app run: a fresh engine on the same file, the store started.
  struct Run {
    // Owns everything in the run: data and store point into this engine and dangle once it is
    // destroyed.
    std::unique_ptr<engine::Engine> engine;
    DataManager* data = nullptr;
    platform::PersistentStore* store = nullptr;
  };
  // Leaves the engine unticked, so a test can use a run just to seed raw values in the store and
  // drop it without calling Started.
  Run StartRun(int carCount = 5) {
    Run run;
    run.engine = std::make_unique<engine::Engine>();
    run.store = &run.engine->services.Own<platform::PersistentStore>(platform::SqliteStore::Open(dir_));
    engine::Engine::BuildScope scope(*run.engine);
    run.data = &run.engine->CreateObject("DataManager").AddComponent<DataManager>();
    run.data->SizeCarArrays(carCount);
    return run;
  }
  static void Started(Run& run) { run.engine->Tick(0.02); }

  test_support::TempFolder folder_{"data"};
  // Must stay below folder_, because members are initialised in declaration order and this one
  // reads the folder's path.
  const std::filesystem::path dir_ = folder_.Path();
};

TEST_F(DataManagerTest, FreshInstallStartsWithFirstCarSoundAndVibration) {
  Run run = StartRun();
  Started(run);
  const DataManager& d = *run.data;
  EXPECT_EQ(d.cash, 0);
  EXPECT_EQ(d.unlockedCars, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(d.selectedCar, 0);
  EXPECT_EQ(d._sounds, 1);
  EXPECT_EQ(d._vibrations, 1);
  EXPECT_EQ(d.CurrentMissionNo, 0);
  EXPECT_EQ(d.missionNoToShow, 0);
  EXPECT_EQ(d.ModeNo, 0);
  EXPECT_EQ(d.engineUpgrade, (std::vector<int>(5, 0)));
  EXPECT_EQ(d.handlingUpgrade, (std::vector<int>(5, 0)));
  EXPECT_EQ(d.brakeUpgrade, (std::vector<int>(5, 0)));
  EXPECT_EQ(run.store->GetInt("FirstTimeInGame"), 1);
  EXPECT_EQ(run.store->GetInt("Car0"), 1);
  EXPECT_EQ(run.store->GetInt("Sounds"), 1);
  EXPECT_EQ(run.store->GetInt("Vibrations"), 1);
}

TEST_F(DataManagerTest, DefaultsApplyOnlyOnTheFirstRun) {
  {
    // The inner block destroys this run, engine and store included, before the second run opens
    // the same folder.
    Run first = StartRun();
    Started(first);
    first.data->SetSounds(0);
    first.data->SetVibration(0);
  }
  Run second = StartRun();
  Started(second);
  EXPECT_EQ(second.data->_sounds, 0) << "a player's choice survives the next start";
  EXPECT_EQ(second.data->_vibrations, 0);
}

TEST_F(DataManagerTest, EverySetterWritesItsKeyAtOnce) {
  // Thirteen cars make indexes 10 and 12 valid, so the keys are also tested with two-digit
  // numbers.
  Run run = StartRun(13);
  Started(run);
  DataManager& d = *run.data;
  d.SetCash(300);
  d.SetUnlockedCars(10);
  d.SetSelectedCar(10);
  d.SetVehicleCounter(3);
  d.SetEngineUpgrade(12);
  d.SetEngineUpgrade(12);
  d.SetHandlingUpgrade(3);
  d.SetBrakeUpgrade(4);
  d.SetModeNo(2);
  d.SetMissionNo(7);
  d.SetMissionNoToShow(17);

  const struct {
    const char* key;
    int value;
  } expected[] = {{"Cash", 300},          {"Car10", 1},           {"SelectedCar", 10},  {"vehicleCounter", 3},
                  {"EngineCarNo12", 2},   {"HandlingCarNo3", 1},  {"BrakeCarNo4", 1},   {"ModeNo", 2},
                  {"CurrentLevelNo", 7},  {"MissionNoToShow", 17}};
  for (const auto& e : expected) EXPECT_EQ(run.store->GetInt(e.key), e.value) << e.key;
  // Index 10 has to give the key Car10, without an extra zero.
  EXPECT_FALSE(run.store->HasKey("Car010"));
  EXPECT_EQ(d.engineUpgrade[12], 2) << "two raises of the same car add two levels";

  // The same values come back in the next run, read through the store.
  run = {};
  // The old run is already cleared, so these values can only come from the file. The reference d
  // pointed into that run and must not be used from here on.
  Run next = StartRun(13);
  Started(next);
  EXPECT_EQ(next.data->cash, 300);
  EXPECT_TRUE(next.data->unlockedCars[10]);
  EXPECT_EQ(next.data->selectedCar, 10);
  EXPECT_EQ(next.data->vehicleCounter, 3);
  EXPECT_EQ(next.data->engineUpgrade[12], 2);
  EXPECT_EQ(next.data->handlingUpgrade[3], 1);
  EXPECT_EQ(next.data->brakeUpgrade[4], 1);
  EXPECT_EQ(next.data->ModeNo, 2);
  EXPECT_EQ(next.data->CurrentMissionNo, 7);
  EXPECT_EQ(next.data->missionNoToShow, 17);
}

TEST_F(DataManagerTest, OnlyAStoredOneUnlocksACar) {
  {
    Run seed = StartRun();
    // A check for any non-zero value would unlock this car; only a comparison with exactly 1 keeps
    // it locked.
    seed.store->SetInt("Car3", 2);
    seed.store->SetInt("Car4", 1);
  }
  Run run = StartRun();
  Started(run);
  EXPECT_FALSE(run.data->unlockedCars[3]);
  EXPECT_TRUE(run.data->unlockedCars[4]);
}

TEST_F(DataManagerTest, CashMayGoNegative) {
  Run run = StartRun();
  Started(run);
  run.data->SetCash(300);
  // SetCash adds its argument to the balance instead of replacing it: 0 + 300 - 500 = -200, with
  // no stop at zero.
  run.data->SetCash(-500);
  EXPECT_EQ(run.data->cash, -200);
  EXPECT_EQ(run.store->GetInt("Cash"), -200);
}

TEST_F(DataManagerTest, UnknownCarIndexIsRefusedInsteadOfWritingPastTheArrays) {
  Run run = StartRun(5);
  Started(run);
  // With five cars the valid indexes are 0 to 4, so 5 and -1 are the nearest values outside on
  // either side. A refused call must leave no key in the store either.
  run.data->SetUnlockedCars(5);
  run.data->SetEngineUpgrade(-1);
  EXPECT_EQ(run.data->unlockedCars.size(), 5u);
  EXPECT_FALSE(run.store->HasKey("Car5"));
  EXPECT_FALSE(run.store->HasKey("EngineCarNo-1"));
}

TEST_F(DataManagerTest, SurvivesSceneLoadsWithItsRunTimeValues) {
  Run run = StartRun();
  run.engine->scenes.RegisterBuilder("GamePlay", [](engine::Engine&) {});
  Started(run);
  run.data->missionReward = 72.5f;
  run.data->isGameComplete = true;
  run.engine->LoadSceneImmediate("GamePlay");
  run.engine->Tick(0.02);
  DataManager* after = run.engine->FindObjectOfType<DataManager>();
  // Comparing pointers shows that the same object outlived the scene load, rather than a new one
  // having loaded the stored values.
  ASSERT_EQ(after, run.data);
  EXPECT_EQ(DataManager::instance, run.data);
  EXPECT_FLOAT_EQ(after->missionReward, 72.5f);
  EXPECT_TRUE(after->isGameComplete);
}

TEST_F(DataManagerTest, StoredCountersOutOfRangeAreRepairedWhenReadWithOneLogLine) {
  const struct {
    int storedCounter, storedLevel;
    int counter, level;  // after loading, in the fields and in the store
  } cases[] = {
      {3, 9, 3, 9},  {-1, 5, 0, 5}, {4, 5, 0, 5}, {INT_MAX, 5, 0, 5},
      {2, -3, 2, 0}, {2, 10, 2, 0}, {2, INT_MIN, 2, 0}, {7, -2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("counter " + std::to_string(c.storedCounter) + ", level " + std::to_string(c.storedLevel));
    {
      Run seed = StartRun();
      seed.store->SetInt("vehicleCounter", c.storedCounter);
      seed.store->SetInt("CurrentLevelNo", c.storedLevel);
    }
    std::vector<std::string> lines;
    // Added after the seeding and before the run under test, so it hears only that run. It
    // captures lines by reference and therefore has to be removed before lines goes out of scope.
    const int listener = engine::log::AddListener([&lines](engine::log::Level level, std::string_view line) {
      if (level != engine::log::Level::Info) lines.emplace_back(line);
    });
    Run run = StartRun();
    Started(run);
    engine::log::RemoveListener(listener);
    EXPECT_EQ(run.data->vehicleCounter, c.counter);
    EXPECT_EQ(run.data->CurrentMissionNo, c.level);
    EXPECT_EQ(run.store->GetInt("vehicleCounter"), c.counter);
    EXPECT_EQ(run.store->GetInt("CurrentLevelNo"), c.level);
    const bool repaired = c.counter != c.storedCounter || c.level != c.storedLevel;
    ASSERT_EQ(lines.size(), repaired ? 1u : 0u);
    if (!repaired) continue;
    // The line names exactly the values it repaired.
    EXPECT_EQ(lines[0].find("\"vehicleCounter\"") != std::string::npos, c.counter != c.storedCounter) << lines[0];
    EXPECT_EQ(lines[0].find("\"CurrentLevelNo\"") != std::string::npos, c.level != c.storedLevel) << lines[0];
  }
}

// Stands in for the process being killed at one write: it ends the process, as a kill
// would, the moment `key` is about to be written.
class DiesBeforeWriting final : public platform::PersistentStore {
 public:
  DiesBeforeWriting(std::unique_ptr<platform::PersistentStore> inner, std::string key)
      : inner_(std::move(inner)), key_(std::move(key)) {}
  int GetInt(std::string_view key, int fallback) const override { return inner_->GetInt(key, fallback); }
  void SetInt(std::string_view key, int value) override {
    // _exit skips destructors and exit handlers, so no clean-up can commit or roll back an open
    // batch on the way out. Status 0 tells the parent that the process ended at this write.
    if (key == key_) _exit(0);
    inner_->SetInt(key, value);
  }
  bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
  void DeleteKey(std::string_view key) override { inner_->DeleteKey(key); }
  // Batches have to reach the inner store, otherwise the writes would be made one by one and the
  // test could not show that they stand or fall together.
  void BeginBatch() override { inner_->BeginBatch(); }
  void EndBatch() override { inner_->EndBatch(); }

 private:
  std::unique_ptr<platform::PersistentStore> inner_;
  std::string key_;
};

TEST_F(DataManagerTest, AKillBetweenTheTwoCounterWritesOfAPayOutLeavesBothAsTheyWere) {
  {
    Run seed = StartRun();
    Started(seed);
    seed.data->SetMissionNoToShow(4);
    seed.data->SetMissionNo(3);
  }
  // The seed run is closed by now, so the child inherits no open SQLite connection; a connection
  // must not be carried across a fork. The child opens its own store instead.
  const pid_t child = fork();
  if (child == 0) {
    engine::Engine engine;
    engine.services.Own<platform::PersistentStore>(
        std::make_unique<DiesBeforeWriting>(platform::SqliteStore::Open(dir_), "CurrentLevelNo"));
    DataManager* data = nullptr;
    {
      engine::Engine::BuildScope scope(engine);
      data = &engine.CreateObject("DataManager").AddComponent<DataManager>();
      data->SizeCarArrays(5);
    }
    // Loads the seeded values. Level 3 is within range, so no repair writes CurrentLevelNo here,
    // which would end the child before the pay-out begins.
    engine.Tick(0.02);
    FinishCompletion::AdvanceMission(*data);
    _exit(1);  // not reached: the store ends the process at the level's write
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Status 1 would mean that AdvanceMission returned without writing the level, in which case the
  // values checked below would prove nothing about an interrupted pay-out.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not die at the level's write";
  Run next = StartRun();
  Started(next);
  // Both must still be the seeded 4 and 3: one counter moved without the other would mean that
  // half of the pay-out had reached the file.
  EXPECT_EQ(next.data->missionNoToShow, 4);
  EXPECT_EQ(next.data->CurrentMissionNo, 3);
}

}  // namespace
}  // namespace game
