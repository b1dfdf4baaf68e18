// The mission controller's side of what the cars, the bomb and the obstacles report: the
// HUD, the pedal and the result screens answer here, so the bodies never touch them.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"
#include "game/vehicles/CameraFollower.h"
#include "game/vehicles/VehicleStandardInput.h"

namespace game {

// Without a current level this answers false, so callers need no null check of their own.
bool GameManager::IsBonusMission() const { return progress.CurrentLevel && progress.CurrentLevel->isBonusMission; }

void GameManager::ShakeCamera() {
  if (cars.CamFollow) cars.CamFollow->ShakeCamera();
}

// Once isGameStart is set, further presses return at once, so playStartedAt keeps the first press
// and TapToPlay is not repeated.
void GameManager::ReportPedalPressed() {
  if (progress.isGameStart) return;
  progress.isGameStart = true;
  progress.playStartedAt = engine().time.time;
  TapToPlay();
}

// Stays 0 until the first press; a press at 12.0 read at 15.5 gives 3.5.
double GameManager::PlaySeconds() const {
  return progress.isGameStart ? engine().time.time - progress.playStartedAt : 0.0;
}

void GameManager::ReportAllowance(float allowance) {
  progress.earnings.Set(allowance);
  if (hud.earningCalculate) hud.earningCalculate->SetValue(progress.earnings.Value());
}

void GameManager::ReportRivalProgress(float metres) {
  if (hud.rivalProgression) hud.rivalProgression->SetValue(metres);
}

// Either wreck ends the mission, but a rival's leaves the player's buttons and pedal as they are.
void GameManager::ReportWreck(bool rival) {
  progress.isFinishGame = true;
  if (rival) return;
  Show(hud.allBtnPanel, false);
  if (cars.VehicleInput) cars.VehicleInput->OnRaceUp();
  Show(hud.gameFailScreen, true);
}

void GameManager::ReportFailure() { Show(hud.GameFailScreen, true); }

void GameManager::ReportEndField(const engine::Vec3& position) {
  if (!scenery.EndSceneProps) return;
  // Placed before being activated, so the props do not come alive at their old position.
  scenery.EndSceneProps->transform.SetPosition(position);
  scenery.EndSceneProps->SetActive(true);
}

// Ending the hold brings the buttons back but does not press the pedal again.
void GameManager::HoldPedal(bool held) {
  Show(hud.controlBtns, !held);
  if (held && cars.VehicleInput) cars.VehicleInput->OnRaceUp();
}

}  // namespace game
