#pragma once
// The win and the failure screen (each carries one). When shown it fills the card of the
// next car to earn by a quarter per won mission, then opens the calculation screen with
// the reward, where a rewarded video can multiply it (or, after a loss, skip the mission),
// and finally pays the coins and reloads the gameplay scene through the loading overlay.
// Whether the mission was won is DataManager::isGameComplete.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class ResultScreenServices;

class GameComplete : public engine::Behaviour {
 public:
  engine::SceneObject* calculationScreen = nullptr;
  engine::SceneObject* UnlockScreen = nullptr;
  /// Panel of a partly filled card (the first three wins).
  engine::SceneObject* unlockUnFillPanel = nullptr;
  /// Panel of the full card (the fourth win).
  engine::SceneObject* unlockFillPanel = nullptr;
  /// Per car, the fill image of its partly filled card; the image's parent is the card.
  std::vector<engine::Image*> vehicleUnFiller;
  /// Per car, the fill image of its full card; the image's parent is the card.
  std::vector<engine::Image*> vehicleFiller;
  engine::SceneObject* endParticle = nullptr;
  engine::Text* percentageTxt = nullptr;
  /// The coin total; counts up during the pay-out.
  engine::Text* EarningTxt = nullptr;
  /// The reward in coins, multiplied when the video reward is taken.
  int missionReward = 0;
  /// The reward bar's current multiplier (0 until the bar reaches its first segment).
  int rewardMultiplyFactor = 0;
  engine::Text* missionEarning = nullptr;
  engine::Text* doubleRewardEarning = nullptr;
  /// The loading overlay (it carries a LoadingManager).
  engine::SceneObject* Loading = nullptr;
  /// The coin burst (it carries CoinAnim).
  engine::SceneObject* cashBackObj = nullptr;
  /// Leading unlocked cars, counted when the screen opens.
  int vehicleCounter = 0;
  engine::Button* doubleRewardBtn = nullptr;
  engine::Button* noThanksBtn = nullptr;
  engine::Animator* rewardBar = nullptr;
  DataManager* _dataManager = nullptr;
  /// The car earned on this screen.
  int tempVehicleNo = 0;
  engine::SceneObject* GetItNowBtn = nullptr;
  engine::SceneObject* nothanksbrewardBtn = nullptr;
  engine::Button* skipMissionBtn = nullptr;

  /// Coins for a meter value: five per point, to the nearest coin, halves to even (50.5 -> 252).
  static int RewardFor(float meterValue);
  /// A number as a whole number of at least two digits ("07", "250").
  static std::string TwoDigits(float value);

  /// The screen's creation: reward, unlock state, banners and the level report.
  void Awake() override;

  /// Finds the next car to earn: the lowest-numbered locked one.
  void CheckUnlockedVehicle();
  /// Shows the unlock card's stage for the stored progress (or the calculation screen).
  void OpenUnlockScreenOnComplete();
  /// A partly filled card; a win stores one more step of progress.
  void UnFillerObjFunc(float fillerAmount, float percentageAmount);
  /// The full card of the fourth win.
  void FillerObjFunc();
  void MoveUnfilledCarUpward();
  void MovefilledCarUpward();
  /// The earned card grows and waits for one of its two buttons.
  void ScaleUpObj();
  /// Puts `rectObj` at the start position and tweens it to the end position.
  void MoveAnimation(engine::RectTransform& rectObj, float MoveStartX, float MoveStartY, float MoveEndX, float MoveEndY,
                     float MoveTime, engine::Ease MoveEasy);
  void OkUnlockScreen();
  /// Under the earned car: a rewarded video that unlocks and selects it.
  void GetItNow();
  /// Under the earned car: unlocks it without the video and without selecting it.
  void NoThanksClaim();
  void CallBackToGetItNow();
  /// A rewarded video for the reward times the bar's multiplier.
  void DoubleYourReward();
  /// The plain pay-out.
  void NothanksFunc();
  /// Failure screen: a rewarded video that counts the mission as done.
  void SkipMission();
  void CallBackToDoubleReward();
  void CallBackToSkipMission();
  /// Stores the coins and reloads the scene.
  void CompleteCalc();
  void LoadScene();
  void OpenRateUs();

 private:
  bool Won() const;
  ResultScreenServices& Services() const;
  engine::SceneObject* Card(const std::vector<engine::Image*>& fillers) const;
  engine::Image* Filler(const std::vector<engine::Image*>& fillers) const;
  void MoveCardAndPercentUp(engine::SceneObject* card);
  void ClaimEarnedCar();
  void ShowPercentage(float percentageAmount);
  void SetUsable(engine::Button* button, bool usable);
  void PayOut();

  // A pay-out runs once per screen: a reward that arrives after it began is dropped.
  bool payingOut_ = false;
};

}  // namespace game
