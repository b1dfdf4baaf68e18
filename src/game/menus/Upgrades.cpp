/*
 * Draws the three upgrade levels of a car and sells the next step for coins or a rewarded video. A
 * refresh ends in CheckForVideoOrCoin, which picks the payment and then lets MaxUpgrade override
 * the buttons of a kind at the top. A press enters at StartUpgrade, which pays or asks for the
 * video; CallBackToUpgrade and RaiseAndShow then store the step and refresh again. btnNo carries
 * the kind between these steps, and CanUpgrade holds the answer for the kind checked last.
 */
#include "game/menus/Upgrades.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/MenuAdServices.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameManager.h"

namespace game {

namespace {
// The values double as indexes into btnImg, freeVideo, coinPack and fullUpgraded, so they must
// stay within 0 to 2.
constexpr int kEngine = 0, kHandling = 1, kBrake = 2;
}  // namespace

void Upgrades::Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Upgrades::Awake() {
  // Manager has to be set before Awake, since the store is taken from it; without a Manager, a
  // _dataManager set beforehand is kept.
  if (Manager) _dataManager = Manager->progress._dataManager;
  if (!_dataManager) {
    engine::log::Error("Upgrades: no progress store; the upgrade screen cannot show levels");
    return;
  }
  GetVehicleUpgrades(_dataManager->selectedCar);
}

// A missing store, a negative car number or a car past the end of the stored list reads as level
// 0.
int Upgrades::Level(int kind, int carNo) const {
  if (!_dataManager || carNo < 0) return 0;
  const std::vector<int>& levels = kind == kEngine     ? _dataManager->engineUpgrade
                                   : kind == kHandling ? _dataManager->handlingUpgrade
                                                       : _dataManager->brakeUpgrade;
  return static_cast<std::size_t>(carNo) < levels.size() ? levels[static_cast<std::size_t>(carNo)] : 0;
}

engine::Text* Upgrades::LevelText(int kind) const {
  return kind == kEngine ? engineUpgradeTxt : kind == kHandling ? handlingUpgradeTxt : brakeUpgradeTxt;
}

engine::Image* Upgrades::LevelBar(int kind) const {
  return kind == kEngine ? EngineUpgradedBarFill : kind == kHandling ? HandlingUpgradedBarFill : BrakeUpgradedBarFill;
}

void Upgrades::ShowLevel(int kind, int level) {
  if (engine::Text* text = LevelText(kind)) text->text = std::to_string(level) + "/" + std::to_string(kTopLevel);
  // Level 3 fills 3 * 0.25 = 0.75 of the bar, and level 4 fills it whole.
  if (engine::Image* bar = LevelBar(kind)) bar->SetFillAmount(static_cast<float>(level) * kBarStep);
}

// The levels come from CarNo, but the check for the top level reads selectedCar, so the selection
// must be stored before this call.
void Upgrades::GetVehicleUpgrades(int CarNo) {
  for (int kind : {kEngine, kHandling, kBrake}) {
    if (engine::Text* text = LevelText(kind)) text->text = std::to_string(Level(kind, CarNo)) + "/" + std::to_string(kTopLevel);
  }
  UpgradedBarsFiller(CarNo);
  CheckForVideoOrCoin();
}

void Upgrades::UpgradedBarsFiller(int CarNo) {
  for (int kind : {kEngine, kHandling, kBrake}) {
    if (engine::Image* bar = LevelBar(kind)) bar->SetFillAmount(static_cast<float>(Level(kind, CarNo)) * kBarStep);
  }
}

void Upgrades::CheckForVideoOrCoin() {
  if (!_dataManager) return;
  // Exactly the price keeps whatever the last refresh decided (at first: the video).
  if (_dataManager->cash < kStepPrice) {
    isUpgradeWithCoin = false;
    for (int k = 0; k < 3; ++k) {
      Show(freeVideo[static_cast<std::size_t>(k)], true);
      Show(coinPack[static_cast<std::size_t>(k)], false);
    }
  } else if (_dataManager->cash > kStepPrice) {
    isUpgradeWithCoin = true;
    for (int k = 0; k < 3; ++k) {
      Show(coinPack[static_cast<std::size_t>(k)], true);
      Show(freeVideo[static_cast<std::size_t>(k)], false);
    }
  }
  // These come last because the branches above show a payment button for all three kinds, and a
  // kind at level 4 has to hide both of its own again.
  MaxUpgradeEngine();
  MaxUpgradeHandling();
  MaxUpgradeBrake();
}

void Upgrades::MaxUpgrade(int kind) {
  if (!_dataManager) return;
  const auto k = static_cast<std::size_t>(kind);
  if (Level(kind, _dataManager->selectedCar) == kTopLevel) {
    CanUpgrade = false;
    if (btnImg[k]) btnImg[k]->color = fullUpgradeColor;
    Show(fullUpgraded[k], true);
    Show(freeVideo[k], false);
    Show(coinPack[k], false);
    return;
  }
  CanUpgrade = true;
  if (btnImg[k]) btnImg[k]->color = normalColor;
}

void Upgrades::MaxUpgradeEngine() { MaxUpgrade(kEngine); }
void Upgrades::MaxUpgradeHandling() { MaxUpgrade(kHandling); }
void Upgrades::MaxUpgradeBrake() { MaxUpgrade(kBrake); }

void Upgrades::MaxAllUpgradeScenrio(int BtnNo) {
  if (BtnNo == kEngine) MaxUpgradeEngine();
  else if (BtnNo == kHandling) MaxUpgradeHandling();
  else if (BtnNo == kBrake) MaxUpgradeBrake();
}

void Upgrades::StartUpgrade(int _btnNo) {
  btnNo = _btnNo;
  // CanUpgrade is one flag for all three kinds and after a refresh holds the answer for the
  // brakes, so it is worked out again for the pressed kind before it is read.
  MaxAllUpgradeScenrio(btnNo);
  if (!CanUpgrade || !_dataManager) return;
  // The choice was made at the last refresh; coins spent since (in the garage) must not
  // take the total below zero, so a step the coins no longer cover goes to the video.
  if (isUpgradeWithCoin && _dataManager->cash >= kStepPrice) {
    _dataManager->SetCash(-kStepPrice);
    if (Manager) Manager->UpdateCash();
    CallBackToUpgrade();
    return;
  }
  // The reward lands only on a live screen, and raises the kind asked for.
  const int kind = btnNo;
  // The kind is copied because another press can change btnNo while the video is pending; the
  // reward puts it back, since CallBackToUpgrade reads btnNo.
  MenuAds(engine()).DirectControlled_Rewarded_Ad(Guarded([this, kind] {
    btnNo = kind;
    CallBackToUpgrade();
  }), "Upgrades");
}

void Upgrades::CallBackToUpgrade() {
  if (btnNo == kBrake) SetBrakeUpgrade();
  else if (btnNo == kHandling) SetHandlingUpgrade();
  else if (btnNo == kEngine) SetEngineUpgrade();
  PlaySoundImpact();
}

void Upgrades::RaiseAndShow(int kind) {
  if (!_dataManager) return;
  const int car = _dataManager->selectedCar;
  // A late video reward for a kind that reached the top meanwhile adds nothing.
  if (Level(kind, car) >= kTopLevel) return;
  if (kind == kEngine) _dataManager->SetEngineUpgrade(car);
  else if (kind == kHandling) _dataManager->SetHandlingUpgrade(car);
  else _dataManager->SetBrakeUpgrade(car);
  ShowLevel(kind, Level(kind, car));
  // Refreshing after the level is stored catches both the cash just spent and a kind that has now
  // reached level 4.
  CheckForVideoOrCoin();
}

void Upgrades::SetEngineUpgrade() { RaiseAndShow(kEngine); }
void Upgrades::SetHandlingUpgrade() { RaiseAndShow(kHandling); }
void Upgrades::SetBrakeUpgrade() { RaiseAndShow(kBrake); }

void Upgrades::PlaySoundImpact() {
  if (Manager) Manager->PlaySoundClip(upgradeClick, clipVolume);
}

}  // namespace game
