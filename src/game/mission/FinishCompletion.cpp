#include "game/mission/FinishCompletion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"

namespace game {

namespace {
constexpr int kPlayerWon = 1;
constexpr int kRivalWon = 0;
}  // namespace

FinishCompletion::Outcome FinishCompletion::Run(GameManager& manager) {
  DataManager* data = manager._dataManager;
  if (data && manager.earningCalculate) data->missionReward = manager.earningCalculate->Value();
  // The end field's figures cheer here once that field has its rag-dolls.
  if (manager.CurrentLevel && manager.CurrentLevel->isBonusMission) {
    if (manager.PlayerPos == kRivalWon) return Outcome::Lost;
    if (manager.PlayerPos != kPlayerWon) return Outcome::Undecided;
  }
  if (data && data->_sounds == 1 && manager.GameComplete) manager.GameComplete->Play();
  if (manager.endPointParticles) manager.endPointParticles->SetActive(true);
  return Outcome::Won;
}

void FinishCompletion::AdvanceMission(DataManager& data) {
  // The counter first, then the level, as every caller that moves a mission on does.
  data.SetMissionNoToShow(data.missionNoToShow + 1);
  data.SetMissionNo(NextLevelIndex(data.CurrentMissionNo));
}

void FinishCompletion::ShowResult(GameManager& manager, bool won) {
  if (manager._dataManager) manager._dataManager->isGameComplete = won;
  engine::SceneObject* screen = won ? manager.GameCompleteScreen : manager.GameFailScreen;
  if (screen) screen->SetActive(true);
}

}  // namespace game
