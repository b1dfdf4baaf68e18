#pragma once
// What the result screens ask of the ad placements and the analytics catalogue, in one
// place. The game uses RemoteValuesResultServices, which forwards to RemoteValues'
// instance; a test provides its own through engine::Services to see each request and to
// hand a reward back exactly as an ad adapter would.
#include <functional>

namespace game {

class ResultScreenServices {
 public:
  /// Runs once, when the player has earned the reward of a rewarded video.
  using Reward = std::function<void()>;

  virtual ~ResultScreenServices() = default;

  /// The device reports a network connection (the video buttons need one).
  virtual bool InternetReachable() = 0;

  virtual void Hide_All_Banner_Ad() = 0;
  virtual void Show_GameComplete_Banner_Ad() = 0;
  virtual void GameOverStart_Interstitial_Ad() = 0;
  /// Rewarded videos; `reward` never runs when no video is shown or watched to the end.
  virtual void MissionComplete2xReward_Rewarded_Ad(Reward reward) = 0;
  virtual void SkipMissionGameFailed_Rewarded_Ad(Reward reward) = 0;
  virtual void UnlockTrialCar_Rewarded_Ad(Reward reward) = 0;
  /// Offers the rate-us prompt after mission `level` when the configuration says so.
  virtual void RateUs(int level) = 0;

  virtual void LogLevelCompleteSuccessful(int level, float score) = 0;
  virtual void LogLevelCompleteFailed(int level, float score) = 0;
  virtual void LogGameCompleteNext() = 0;
  virtual void LogGameFailedRestart() = 0;
};

}  // namespace game
