#include "game/mission/FinishCompletion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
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
  EndPointObstacle* field = manager.progress.CurrentLevel ? manager.progress.CurrentLevel->endScene : nullptr;
  if (!field || !field->isRagdoll) return;
  // Only the figures still standing cheer; one knocked over has left the list.
  for (engine::SceneObject* obstacle : field->StandingObstacles()) {
    if (obstacle->transform.ChildCount() == 0) continue;
    if (auto* figure = obstacle->transform.GetChild(0).Owner().GetComponent<RagdollAction>()) figure->PlayVictory();
  }
}

FinishCompletion::Outcome FinishCompletion::Run(GameManager& manager) {
  DataManager* data = manager.progress._dataManager;
  if (data) data->missionReward = manager.progress.earnings.Value();
  CheerEndField(manager);
  if (manager.progress.CurrentLevel && manager.progress.CurrentLevel->isBonusMission) {
    if (manager.progress.PlayerPos == kRivalWon) return Outcome::Lost;
    if (manager.progress.PlayerPos != kPlayerWon) return Outcome::Undecided;
  }
  if (data && data->_sounds == 1 && manager.sound.GameComplete) manager.sound.GameComplete->Play();
  if (manager.scenery.endPointParticles) manager.scenery.endPointParticles->SetActive(true);
  return Outcome::Won;
}

void FinishCompletion::Complete(engine::Behaviour& finish, GameManager& manager) {
  switch (Run(manager)) {
    case Outcome::Won:
      ScheduleWinScreen(finish, &manager);
      break;
    case Outcome::Lost:
      finish.Invoke("GameFail", kLostRaceScreenDelay);
      break;
    case Outcome::Undecided:
      break;
  }
}

void FinishCompletion::ScheduleWinScreen(engine::Behaviour& finish, GameManager* manager) {
  if (manager && manager->progress._dataManager) AdvanceMission(*manager->progress._dataManager);
  finish.Invoke("MoveToNextMission", kWinScreenDelay);
}

void FinishCompletion::AdvanceMission(DataManager& data) {
  // The counter first, then the level, as every caller that moves a mission on does; in
  // one batch, so a kill between them cannot show the next mission number on the old level.
  const auto together = data.WriteTogether();
  data.SetMissionNoToShow(data.missionNoToShow + 1);
  data.SetMissionNo(NextLevelIndex(data.CurrentMissionNo));
}

void FinishCompletion::ShowResult(GameManager* manager, bool won) {
  if (!manager) return;
  if (manager->progress._dataManager) manager->progress._dataManager->isGameComplete = won;
  engine::SceneObject* screen = won ? manager->hud.GameCompleteScreen : manager->hud.GameFailScreen;
  if (screen) screen->SetActive(true);
  // The race is over: its bars go with it. They sit below the win screen's solid band,
  // where its tint would leave them showing through beside the car's card.
  for (engine::Slider* bar : {manager->hud.playerProgression, manager->hud.rivalProgression}) {
    if (bar) bar->gameObject.SetActive(false);
  }
}

}  // namespace game
