#pragma once
// The bot's shopping, done through the screens as a player taps them, before the first
// press of each mission from the third on: in the garage (once its button shows) the
// cheapest locked car the coins exceed is bought and chosen, and on the upgrade offer one
// coin-paid step of the chosen car's lowest kind. While a car is still locked it saves for
// it and takes an upgrade only every third mission; a step a mission costs more than a
// mission pays, so upgrading every time would never leave coins for a car. It never
// watches a video. What it bought goes into the mission line and the summary.
#include <string>

namespace engine {
class Engine;
}
namespace game {
class GameManager;
}

namespace app {

class BotShopper {
 public:
  /// The first mission (as the caption counts) on which the bot shops.
  static constexpr int kFirstShoppingMission = 3;
  /// While saving for a car, an upgrade only on every this many missions.
  static constexpr int kSavingUpgradeEvery = 3;

  /// Shops for mission `missionNumber` (as the caption counts) laid out in `mission`.
  void Shop(engine::Engine& engine, game::GameManager& mission, int missionNumber);
  /// " bought car 2 Scout engine 1/4" for the mission just shopped; empty when nothing.
  const std::string& MissionNote() const { return note_; }
  /// " bought 1 car 3 upgrades" for the whole run; empty when nothing.
  std::string Summary() const;

 private:
  void BuyCar(engine::Engine& engine, game::GameManager& mission);
  void BuyUpgrade(engine::Engine& engine, game::GameManager& mission, int missionNumber);

  std::string note_;
  int cars_ = 0;
  int upgrades_ = 0;
};

}  // namespace app
