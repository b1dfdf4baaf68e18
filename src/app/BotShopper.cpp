/*
 * Spends the bot's coins by reading prices and levels from the game's data and then clicking the
 * matching buttons. Shop tries a car before an upgrade, so the upgrade step sees the coins and the
 * selected car that the first step left behind. Both steps add to one note for the mission, while
 * the two counters run on for the final summary.
 */
#include "app/BotShopper.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLookup.h"
#include "game/menus/CarSelection.h"
#include "game/menus/Upgrades.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameManager.h"

namespace app {
namespace {

const char* const kKinds[] = {"engine", "handling", "brake"};

// False when the button is missing, hidden or its click fails, which callers use to give up a
// purchase early.
bool Tap(engine::Engine& engine, const std::string& path) {
  auto* button = engine::FindWidget<engine::Button>(engine, path);
  return button && button->gameObject.ActiveInHierarchy() && button->Click();
}

bool Shown(engine::Engine& engine, const std::string& path) {
  engine::SceneObject* object = engine.Find(path, true);
  return object && object->ActiveInHierarchy();
}

/// The cheapest locked car whose price the coins exceed, or -1.
int CheapestAffordableLockedCar(const game::CarSelection& garage, const game::DataManager& data) {
  int best = -1;
  for (std::size_t i = 0; i < garage.carPrices.size() && i < data.unlockedCars.size(); ++i) {
    const int price = garage.carPrices[i];
    // A price equal to the cash is passed over: with 250 coins and locked cars at 300, 250 and
    // 200, only the last qualifies.
    if (data.unlockedCars[i] || price >= data.cash) continue;
    if (best < 0 || price < garage.carPrices[static_cast<std::size_t>(best)]) best = static_cast<int>(i);
  }
  return best;
}

}  // namespace

void BotShopper::Shop(engine::Engine& engine, game::GameManager& mission, int missionNumber) {
  note_.clear();
  if (missionNumber < kFirstShoppingMission || !mission.progress._dataManager) return;
  BuyCar(engine, mission);
  BuyUpgrade(engine, mission, missionNumber);
  if (!note_.empty()) note_ = " bought" + note_;
}

void BotShopper::BuyCar(engine::Engine& engine, game::GameManager& mission) {
  game::DataManager& data = *mission.progress._dataManager;
  if (!mission.hud.carGaragePanel || !Shown(engine, "garageBtn")) return;
  auto* garage = mission.hud.carGaragePanel->GetComponent<game::CarSelection>();
  if (!garage) return;
  const int car = CheapestAffordableLockedCar(*garage, data);
  // The car is picked before the garage is opened, so the bot doesn't open it when nothing is
  // affordable.
  if (car < 0 || !Tap(engine, "garageBtn")) return;
  Tap(engine, "carBtn" + std::to_string(car));
  Tap(engine, "unlockWithCoinsBtn");
  // The unlock flag, not the result of the taps, decides whether the purchase went through.
  const bool bought = data.unlockedCars[static_cast<std::size_t>(car)];
  // A new car is driven at once; without a purchase the garage is simply left.
  if (!(bought && Tap(engine, "selectCarBtn"))) Tap(engine, "closeGarageBtn");
  if (!bought) return;
  ++cars_;
  const std::size_t named = static_cast<std::size_t>(car);
  note_ += " car " + std::to_string(car) + (named < garage->carNames.size() ? " " + garage->carNames[named] : "");
}

void BotShopper::BuyUpgrade(engine::Engine& engine, game::GameManager& mission, int missionNumber) {
  game::DataManager& data = *mission.progress._dataManager;
  const bool carsLeft = std::find(data.unlockedCars.begin(), data.unlockedCars.end(), false) != data.unlockedCars.end();
  // With a car still locked, missions 3 and 6 go on to the upgrade while 4 and 5 stop here. Buying
  // the last car lifts this limit within the same mission.
  if (carsLeft && missionNumber % kSavingUpgradeEvery != 0) return;
  auto* offer = mission.hud.upgradePanel ? mission.hud.upgradePanel->GetComponent<game::Upgrades>() : nullptr;
  if (!offer || !Shown(engine, "upgradePanel")) return;
  const auto car = static_cast<std::size_t>(data.selectedCar);
  const int levels[] = {data.engineUpgrade.at(car), data.handlingUpgrade.at(car), data.brakeUpgrade.at(car)};
  int kind = 0;
  for (int k = 1; k < 3; ++k) {
    // Strictly lower, so ties go to the earlier kind: levels 2, 1, 1 pick handling.
    if (levels[k] < levels[kind]) kind = k;
  }
  // Coins only: a step the offer would pay with a video is left alone.
  if (levels[kind] >= game::Upgrades::kTopLevel || !Shown(engine, std::string(kKinds[kind]) + "UpgradeBtn/coinPack")) return;
  if (!Tap(engine, std::string(kKinds[kind]) + "UpgradeBtn")) return;
  ++upgrades_;
  // The level was copied before the tap, so adding one names the step just bought: 0 gives 1/4.
  note_ += std::string(" ") + kKinds[kind] + " " + std::to_string(levels[kind] + 1) + "/4";
}

std::string BotShopper::Summary() const {
  if (cars_ == 0 && upgrades_ == 0) return {};
  return " bought " + std::to_string(cars_) + (cars_ == 1 ? " car " : " cars ") + std::to_string(upgrades_) +
         (upgrades_ == 1 ? " upgrade" : " upgrades");
}

}  // namespace app
