// The mission controller's side of what the cars, the bomb and the obstacles report: the
// HUD, the pedal and the result screens answer here, so the bodies never touch them.
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"
#include "game/vehicles/CameraFollower.h"
#include "game/vehicles/VehicleStandardInput.h"

namespace game {

bool GameManager::IsBonusMission() const { return CurrentLevel && CurrentLevel->isBonusMission; }

void GameManager::ShakeCamera() {
  if (CamFollow) CamFollow->ShakeCamera();
}

void GameManager::ReportPedalPressed() {
  if (isGameStart) return;
  isGameStart = true;
  TapToPlay();
}

void GameManager::ReportAllowance(float allowance) {
  // The meter shows the allowance and, read at the finish, is the mission's reward basis.
  if (earningCalculate) earningCalculate->SetValue(allowance);
}

void GameManager::ReportRivalProgress(float metres) {
  if (rivalProgression) rivalProgression->SetValue(metres);
}

void GameManager::ReportWreck(bool rival) {
  isFinishGame = true;
  if (rival) return;
  Show(allBtnPanel, false);
  if (VehicleInput) VehicleInput->OnRaceUp();
  Show(gameFailScreen, true);
}

void GameManager::ReportFailure() { Show(GameFailScreen, true); }

void GameManager::ReportEndField(const engine::Vec3& position) {
  if (!EndSceneProps) return;
  EndSceneProps->transform.SetPosition(position);
  EndSceneProps->SetActive(true);
}

void GameManager::HoldPedal(bool held) {
  Show(controlBtns, !held);
  if (held && VehicleInput) VehicleInput->OnRaceUp();
}

}  // namespace game
