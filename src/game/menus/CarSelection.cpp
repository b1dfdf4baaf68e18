/*
 * Runs the garage panel, where the player looks through cars, unlocks them and picks one to drive.
 * SetSelectedState is the centre: it moves the two indices, swaps the visible car and shows the
 * owned or locked part, and Update animates the buttons from those indices. Paying with coins and
 * watching a video both end in CallBackToUnlockCar, which stores the unlock and redraws. Cash,
 * unlocked cars and the selection live in the data manager, which OnEnable has to find first.
 */
#include "game/menus/CarSelection.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/MenuAdServices.h"
#include "game/menus/MenuPulse.h"
#include "game/menus/Upgrades.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameManager.h"

namespace game {

namespace {
// The shown car's button grows a little; the one shown before eases back.
constexpr float kPulseFraction = 0.2f;
constexpr float kShownScale = 1.1f;

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Gives null for a missing parent or too few children; Show and the image lookups accept that
// null.
engine::SceneObject* Child(engine::SceneObject* parent, std::size_t index) {
  if (!parent || parent->transform.ChildCount() <= index) return nullptr;
  return &parent->transform.GetChild(index).Owner();
}

void SetButtonSprite(engine::SceneObject* button, const engine::Sprite& sprite) {
  if (auto* image = button ? button->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}
}  // namespace

void CarSelection::OnEnable() {
  if (!_dataManager && Manager) _dataManager = Manager->progress._dataManager;
  if (!_dataManager) {
    engine::log::Error("CarSelection: no progress store; the garage cannot show the cars");
    return;
  }
  // SetSelectedState sets this again below. It stays false only when there is no car to show, and
  // Update then leaves the previous button alone.
  isCarbtnSelected = false;
  UpdateCash();
  CheckUnlockedCars();
  CheckCarState();
  SetSelectedState(_dataManager->selectedCar);
}

void CarSelection::Update() {
  if (ValidCar(currentIndex)) PulseTowards(carsBtns[static_cast<std::size_t>(currentIndex)], kShownScale, kPulseFraction);
  // Choosing the same car twice makes both indices equal. Without this test one button would be
  // pulled towards 1.1 and 1 in the same frame.
  if (isCarbtnSelected && previousIndex != currentIndex && ValidCar(previousIndex)) {
    PulseTowards(carsBtns[static_cast<std::size_t>(previousIndex)], 1.f, kPulseFraction);
  }
}

// The index must fit both lists: with five buttons and four cars, index 4 is not valid.
bool CarSelection::ValidCar(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < carsBtns.size() && static_cast<std::size_t>(index) < cars.size();
}

bool CarSelection::Owned(int index) const {
  return _dataManager && index >= 0 && static_cast<std::size_t>(index) < _dataManager->unlockedCars.size() &&
         _dataManager->unlockedCars[static_cast<std::size_t>(index)];
}

void CarSelection::UpdateCash() {
  if (cashTxt && _dataManager) cashTxt->text = std::to_string(_dataManager->cash);
}

// Relies on the order of a button's children: the first is hidden and the second gets its image
// colour reset. It only opens buttons and never locks one again.
void CarSelection::CheckUnlockedCars() {
  for (std::size_t i = 0; i < carsBtns.size(); ++i) {
    if (!Owned(static_cast<int>(i))) continue;  // locked buttons keep their look
    Show(Child(carsBtns[i], 0), false);
    engine::SceneObject* look = Child(carsBtns[i], 1);
    if (auto* image = look ? look->GetComponent<engine::Image>() : nullptr) image->color = engine::Vec4(1.f);
  }
}

// Gives the button of each car it hides the locked sprite, owned or not. SetSelectedState puts the
// unlocked sprite back on the shown car if it is owned.
void CarSelection::CheckCarState() {
  for (std::size_t i = 0; i < cars.size(); ++i) {
    if (!cars[i] || !cars[i]->ActiveSelf()) continue;
    cars[i]->SetActive(false);
    if (i < carsBtns.size()) SetButtonSprite(carsBtns[i], lockedStat);
  }
}

void CarSelection::SetSelectedState(int Car_index) {
  if (!ValidCar(Car_index)) {
    // A stored selection from an edited store must not index past the stand's cars.
    engine::log::Warning("CarSelection: car " + std::to_string(Car_index) + " does not exist; showing car 0");
    Car_index = 0;
    if (!ValidCar(0)) return;
  }
  // The old index has to be saved before it is overwritten, because Update eases that button back.
  previousIndex = currentIndex;
  currentIndex = Car_index;
  isCarbtnSelected = true;
  if (CarNoTxt) CarNoTxt->text = CarNumberText(Car_index);
  if (carNameTxt && static_cast<std::size_t>(Car_index) < carNames.size()) {
    carNameTxt->text = carNames[static_cast<std::size_t>(Car_index)];
  }
  // Has to run before the new car is shown, as it hides every active car.
  CheckCarState();
  Show(cars[static_cast<std::size_t>(Car_index)], true);
  if (Owned(Car_index)) {
    Show(LockedObj, false);
    Show(OwnedObj, true);
    SetButtonSprite(carsBtns[static_cast<std::size_t>(Car_index)], unlockedStat);
    return;
  }
  Show(LockedObj, true);
  Show(OwnedObj, false);
  if (priceTxt && static_cast<std::size_t>(Car_index) < carPrices.size()) {
    priceTxt->text = std::to_string(carPrices[static_cast<std::size_t>(Car_index)]);
  }
}

// Counts from one and pads to two digits: index 0 gives "01", 8 gives "09" and 9 gives "10".
std::string CarSelection::CarNumberText(int index) {
  const int number = index + 1;
  return (number <= 9 ? "0" : "") + std::to_string(number);
}

void CarSelection::UnlockCharacterWithCoins() {
  if (!_dataManager || currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= carPrices.size()) return;
  const int price = carPrices[static_cast<std::size_t>(currentIndex)];
  // The coins must exceed the price; an equal amount is not enough.
  if (price >= _dataManager->cash) return;
  Show(unlockParticle, false);
  _dataManager->SetCash(-price);
  CallBackToUnlockCar();
  UpdateCash();
  if (Manager) Manager->UpdateCash();
}

// Unlocks the shown car in return for a rewarded video. Nothing is asked for when the car is
// already owned or there is no internet.
void CarSelection::UnlockCharacter() {
  if (Owned(currentIndex)) return;
  MenuAdServices& ads = MenuAds(engine());
  if (!ads.InternetReachable()) return;
  // The reward may come after the garage closed or the scene reloaded: only a live
  // garage unlocks, and it unlocks the car shown when the video was asked for.
  const int car = currentIndex;
  ads.UnlockVehicle_Rewarded_Ad(Guarded([this, car] {
    // The player may have moved to another car while the video ran. CallBackToUnlockCar works on
    // currentIndex, so it is set back first, and the garage then shows that car again.
    currentIndex = car;
    CallBackToUnlockCar();
  }));
}

void CarSelection::CallBackToUnlockCar() {
  if (!_dataManager) return;
  Show(unlockParticle, false);
  // Must come before the two redraws, which read ownership back from the store through Owned.
  _dataManager->SetUnlockedCars(currentIndex);
  CheckUnlockedCars();
  SetSelectedState(currentIndex);
}

void CarSelection::SelectCar() {
  if (!_dataManager) return;
  if (Manager) {
    // Read before SetSelectedCar replaces it, so that the car now in the scene can be hidden. A
    // negative stored index becomes a huge number in this cast and fails the bounds test.
    const auto spawned = static_cast<std::size_t>(_dataManager->selectedCar);
    if (spawned < Manager->cars.Cars.size()) Show(Manager->cars.Cars[spawned], false);
  }
  _dataManager->SetSelectedCar(currentIndex);
  if (Manager) Manager->SetCar(_dataManager->selectedCar);
  if (carUpgrades) carUpgrades->GetVehicleUpgrades(currentIndex);
  CloseGarage();
}

void CarSelection::CloseSelection() { CloseGarage(); }

// Shared ending of selecting and of plain closing. The banners are hidden first, so that the
// gameplay banner is asked for after the others are gone.
void CarSelection::CloseGarage() {
  MenuAdServices& ads = MenuAds(engine());
  ads.Hide_All_Banner_Ad();
  ads.Show_GamePlay_Banner_Ad();
  if (Manager) Show(Manager->hud.carGaragePanel, false);
}

}  // namespace game
