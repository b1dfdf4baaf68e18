#include "game/mission/FinishCompletion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"
#include "game/obstacles/EndPointObstacle.h"
#include "game/obstacles/RagdollAction.h"

namespace game {

namespace {
constexpr int kPlayerWon = 1;
constexpr int kRivalWon = 0;
}  // namespace

void FinishCompletion::CheerEndField(GameManager& manager) {
  EndPointObstacle* field = manager.CurrentLevel ? manager.CurrentLevel->endScene : nullptr;
  if (!field || !field->isRagdoll) return;
  // Only the figures still standing cheer; one knocked over has left the list.
  for (engine::SceneObject* obstacle : field->StandingObstacles()) {
    if (obstacle->transform.ChildCount() == 0) continue;
    if (auto* figure = obstacle->transform.GetChild(0).Owner().GetComponent<RagdollAction>()) figure->PlayVictory();
  }
}

FinishCompletion::Outcome FinishCompletion::Run(GameManager& manager) {
  DataManager* data = manager._dataManager;
  if (data && manager.earningCalculate) data->missionReward = manager.earningCalculate->Value();
  CheerEndField(manager);
  if (manager.CurrentLevel && manager.CurrentLevel->isBonusMission) {
    if (manager.PlayerPos == kRivalWon) return Outcome::Lost;
    if (manager.PlayerPos != kPlayerWon) return Outcome::Undecided;
  }
  if (data && data->_sounds == 1 && manager.GameComplete) manager.GameComplete->Play();
  if (manager.endPointParticles) manager.endPointParticles->SetActive(true);
  return Outcome::Won;
}

void FinishCompletion::AdvanceMission(DataManager& data) {
  // The counter first, then the level, as every caller that moves a mission on does; in
  // one batch, so a kill between them cannot show the next mission number on the old level.
  const auto together = data.WriteTogether();
  data.SetMissionNoToShow(data.missionNoToShow + 1);
  data.SetMissionNo(NextLevelIndex(data.CurrentMissionNo));
}

void FinishCompletion::ShowResult(GameManager& manager, bool won) {
  if (manager._dataManager) manager._dataManager->isGameComplete = won;
  engine::SceneObject* screen = won ? manager.GameCompleteScreen : manager.GameFailScreen;
  if (screen) screen->SetActive(true);
}

}  // namespace game
