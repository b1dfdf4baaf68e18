#pragma once
// The garage: one car at a time on the turning stand, a row of car buttons, and the car
// scroller (swipe). A locked car shows its price with two ways to get it, coins or a
// rewarded video; an owned car can be chosen for the following missions, which also swaps
// the car standing at the spawn point at once. Every change is stored as it happens, so
// closing the panel discards nothing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class GameManager;
class Upgrades;
class swipe;

class CarSelection : public engine::Behaviour {
 public:
  engine::Text* cashTxt = nullptr;
  std::vector<int> carPrices;
  engine::Text* priceTxt = nullptr;
  engine::Sprite unlockedStat;
  engine::Sprite lockedStat;
  /// The display models on the stand, one per car.
  std::vector<engine::SceneObject*> cars;
  /// Child 0 of each is its lock icon, child 1 an image that turns white once owned.
  std::vector<engine::SceneObject*> carsBtns;
  engine::SceneObject* LockedObj = nullptr;
  engine::SceneObject* OwnedObj = nullptr;
  int currentIndex = 0;
  int previousIndex = 0;
  engine::SceneObject* unlockParticle = nullptr;
  engine::Text* CarNoTxt = nullptr;
  /// The shown car's name (the stand's caption).
  engine::Text* carNameTxt = nullptr;
  std::vector<std::string> carNames;
  bool isCarbtnSelected = false;
  swipe* _swipe = nullptr;
  Upgrades* carUpgrades = nullptr;
  GameManager* Manager = nullptr;
  DataManager* _dataManager = nullptr;

  void OnEnable() override;
  void Update() override;

  /// Shows the stored coin total.
  void UpdateCash();
  /// Takes the lock off every owned car's button.
  void CheckUnlockedCars();
  /// Takes the shown car off the stand.
  void CheckCarState();
  /// Puts car `Car_index` on the stand with its price or its owned look.
  void SetSelectedState(int Car_index);
  /// The video unlock: only for a locked car and with a network connection.
  void UnlockCharacter();
  /// Unlocks the shown car (the video's reward, or after a coin payment); does not choose it.
  void CallBackToUnlockCar();
  /// The coin purchase: needs more coins than the price.
  void UnlockCharacterWithCoins();
  /// Chooses the shown car, puts it at the spawn point and closes.
  void SelectCar();
  /// Closes without choosing.
  void CloseSelection();

  /// The number shown for car `index`: two digits, counting from 01.
  static std::string CarNumberText(int index);

 private:
  bool ValidCar(int index) const;
  bool Owned(int index) const;
  void CloseGarage();
  void Pulse(int index, float target);
};

}  // namespace game
