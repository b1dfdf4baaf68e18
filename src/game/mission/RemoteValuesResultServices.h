#pragma once
// The result screens' services in the game: everything goes to RemoteValues' instance
// when there is one (there is none in a scene started without the splash).
#include "game/mission/ResultScreenServices.h"

namespace game {

class RemoteValuesResultServices : public ResultScreenServices {
 public:
  bool InternetReachable() override;
  void Hide_All_Banner_Ad() override;
  void Show_GameComplete_Banner_Ad() override;
  void GameOverStart_Interstitial_Ad() override;
  void MissionComplete2xReward_Rewarded_Ad(Reward reward) override;
  void SkipMissionGameFailed_Rewarded_Ad(Reward reward) override;
  void UnlockTrialCar_Rewarded_Ad(Reward reward) override;
  void RateUs(int level) override;
  void LogLevelCompleteSuccessful(int level, float score) override;
  void LogLevelCompleteFailed(int level, float score) override;
  void LogGameCompleteNext() override;
  void LogGameFailedRestart() override;
};

}  // namespace game
