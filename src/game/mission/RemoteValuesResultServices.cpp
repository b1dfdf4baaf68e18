#include "game/mission/RemoteValuesResultServices.h"

#include "engine/core/Log.h"
#include "game/ads/RemoteValues.h"

namespace game {

// The banner, interstitial and rewarded placements are not on RemoteValues yet. Until
// they are, a banner or interstitial request shows nothing and a rewarded request shows
// no video, so its reward never runs: nothing is paid, unlocked or skipped that the
// player has not earned.

bool RemoteValuesResultServices::InternetReachable() {
  // The desktop build has no reachability reading of its own; the placements decide
  // themselves whether a video can be had.
  return true;
}

void RemoteValuesResultServices::Hide_All_Banner_Ad() {}

void RemoteValuesResultServices::Show_GameComplete_Banner_Ad() {}

void RemoteValuesResultServices::GameOverStart_Interstitial_Ad() {}

void RemoteValuesResultServices::MissionComplete2xReward_Rewarded_Ad(Reward) {
  engine::log::Info("no rewarded video to show for the double reward");
}

void RemoteValuesResultServices::SkipMissionGameFailed_Rewarded_Ad(Reward) {
  engine::log::Info("no rewarded video to show for skipping the mission");
}

void RemoteValuesResultServices::UnlockTrialCar_Rewarded_Ad(Reward) {
  engine::log::Info("no rewarded video to show for the earned car");
}

void RemoteValuesResultServices::RateUs(int level) {
  if (RemoteValues::Instance) RemoteValues::Instance->RateUs(level);
}

void RemoteValuesResultServices::LogLevelCompleteSuccessful(int level, float score) {
  if (RemoteValues::Instance) RemoteValues::Instance->LogLevelCompleteSuccessful(level, score);
}

void RemoteValuesResultServices::LogLevelCompleteFailed(int level, float score) {
  if (RemoteValues::Instance) RemoteValues::Instance->LogLevelCompleteFailed(level, score);
}

void RemoteValuesResultServices::LogGameCompleteNext() {
  if (RemoteValues::Instance) RemoteValues::Instance->LogGameCompleteNext();
}

void RemoteValuesResultServices::LogGameFailedRestart() {
  if (RemoteValues::Instance) RemoteValues::Instance->LogGameFailedRestart();
}

}  // namespace game
