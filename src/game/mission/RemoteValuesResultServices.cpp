#include "game/mission/RemoteValuesResultServices.h"

#include <utility>

#include "game/ads/RemoteValues.h"

namespace game {

bool RemoteValuesResultServices::InternetReachable() {
  // The desktop build has no reachability reading of its own; the placements decide
  // themselves whether a video can be had.
  return true;
}

// Without RemoteValues (a scene started without the splash) there are no ads: a rewarded
// request shows nothing and its reward never runs.

void RemoteValuesResultServices::Hide_All_Banner_Ad() {
  if (RemoteValues::Instance) RemoteValues::Instance->Hide_All_Banner_Ad();
}

void RemoteValuesResultServices::Show_GameComplete_Banner_Ad() {
  if (RemoteValues::Instance) RemoteValues::Instance->Show_GameComplete_Banner_Ad();
}

void RemoteValuesResultServices::GameOverStart_Interstitial_Ad() {
  if (RemoteValues::Instance) RemoteValues::Instance->GameOverStart_Interstitial_Ad();
}

void RemoteValuesResultServices::MissionComplete2xReward_Rewarded_Ad(Reward reward) {
  if (RemoteValues::Instance) RemoteValues::Instance->MissionComplete2xReward_Rewarded_Ad(std::move(reward));
}

void RemoteValuesResultServices::SkipMissionGameFailed_Rewarded_Ad(Reward reward) {
  if (RemoteValues::Instance) RemoteValues::Instance->SkipMissionGameFailed_Rewarded_Ad(std::move(reward));
}

void RemoteValuesResultServices::UnlockTrialCar_Rewarded_Ad(Reward reward) {
  if (RemoteValues::Instance) RemoteValues::Instance->UnlockTrialCar_Rewarded_Ad(std::move(reward));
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
