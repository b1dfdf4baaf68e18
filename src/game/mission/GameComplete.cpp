/*
 * Runs the result screen from its opening to the reload of the scene. Awake turns the meter value
 * held by DataManager into coins, finds the next locked car and schedules that car's card, or the
 * reward screen when no car is left to earn. Tween callbacks and named delayed calls lead from the
 * card to the reward screen, with a claim in between when a car was earned. Taking the plain
 * reward, doubling it and skipping the mission all end in PayOut. Progress towards a car is stored
 * as its card opens, the coins once the count-up is over.
 */
#include "game/mission/GameComplete.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/mission/DataManager.h"
#include "game/mission/FinishCompletion.h"
#include "game/mission/LoadingManager.h"
#include "game/mission/RemoteValuesResultServices.h"

namespace game {

namespace {
constexpr float kCoinsPerPoint = 5.f;
constexpr float kUnlockScreenDelay = 0.5f;
constexpr float kRateUsDelay = 2.f;
constexpr float kFillSeconds = 0.5f;
constexpr float kCardMoveSeconds = 0.5f;
constexpr float kCardRise = 150.f;
constexpr float kCardGrowth = 1.3f;
// As long as kCardMoveSeconds, so the reward screen opens as the card ends its rise; change the
// two together.
constexpr float kCalculationDelay = 0.5f;
constexpr float kCountUpSeconds = 1.f;
constexpr float kReloadBarSeconds = 2.f;
// Missions won before the no-thanks button may be followed by an interstitial.
constexpr int kInterstitialFromMissions = 2;
// Wins per earned car: the stored progress runs 0..3 and the fourth win fills the card.
constexpr int kWinsPerCar = 4;
}  // namespace

int GameComplete::RewardFor(float meterValue) {
  // In single precision on purpose: 50.3 × 5 lands on 251.5 there and pays 252.
  const float coins = meterValue * kCoinsPerPoint;
  // Under the default rounding mode a half goes to the even neighbour: a meter of 0.5 gives 2.5
  // and pays 2, one of 1.5 gives 7.5 and pays 8.
  return static_cast<int>(std::nearbyint(coins));
}

// Rounds halves away from zero and pads to at least two digits: 7.4 becomes "07", while 1252 stays
// "1252".
std::string GameComplete::TwoDigits(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02ld", std::lround(value));
  return text;
}

// Looked up afresh on each call, so a provided service takes over as soon as it is registered. The
// fallback is one static object shared by all result screens.
ResultScreenServices& GameComplete::Services() const {
  if (auto* provided = engine().services.Get<ResultScreenServices>()) return *provided;
  static RemoteValuesResultServices remoteValues;
  return remoteValues;
}

// Without a DataManager the result counts as a loss.
bool GameComplete::Won() const { return _dataManager && _dataManager->isGameComplete; }

void GameComplete::Awake() {
  // The names must match the strings passed to Invoke further down, since the delayed calls find
  // their method by name.
  RegisterInvokable("OpenUnlockScreenOnComplete", [this] { OpenUnlockScreenOnComplete(); });
  RegisterInvokable("OkUnlockScreen", [this] { OkUnlockScreen(); });
  RegisterInvokable("OpenRateUs", [this] { OpenRateUs(); });
  if (!_dataManager) _dataManager = engine().FindObjectOfType<DataManager>(true);
  if (!_dataManager) {
    engine::log::Error("GameComplete: no DataManager; the result screen cannot pay out");
    return;
  }
  if (EarningTxt) EarningTxt->text = std::to_string(_dataManager->cash);
  // Worked out once and kept in the member; doubling multiplies this copy and leaves the meter
  // value in DataManager as it was.
  missionReward = RewardFor(_dataManager->missionReward);
  if (missionEarning) missionEarning->text = std::to_string(missionReward);
  // Must run before the unlock screen opens, which reads the allCarUnlocked flag and the car index
  // set here.
  CheckUnlockedVehicle();
  Invoke("OpenUnlockScreenOnComplete", kUnlockScreenDelay);
  ResultScreenServices& services = Services();
  services.Hide_All_Banner_Ad();
  services.Show_GameComplete_Banner_Ad();
  if (Won()) {
    // The win has already counted this mission, so the one played is one less.
    services.LogLevelCompleteSuccessful(_dataManager->missionNoToShow - 1, static_cast<float>(missionReward));
    Invoke("OpenRateUs", kRateUsDelay);
  } else {
    // A loss does not advance the counter, so it is logged without the subtraction.
    services.LogLevelCompleteFailed(_dataManager->missionNoToShow, static_cast<float>(missionReward));
  }
}

// Counts the unlocked cars up to the first locked one, whose index becomes the car to earn. With
// cars 0, 1 and 3 unlocked the count is 2 and the car is 2. An empty list counts as all unlocked.
// This vehicleCounter is the screen's own, not the win counter of the same name in DataManager.
void GameComplete::CheckUnlockedVehicle() {
  vehicleCounter = 0;
  const std::vector<bool>& unlocked = _dataManager->unlockedCars;
  for (std::size_t i = 0; i < unlocked.size(); ++i) {
    if (!unlocked[i]) {
      _dataManager->GetRecentVehicleNoToUnlock = static_cast<int>(i);
      break;
    }
    ++vehicleCounter;
  }
  _dataManager->allCarUnlocked = vehicleCounter == static_cast<int>(unlocked.size());
}

void GameComplete::OpenUnlockScreenOnComplete() {
  if (!_dataManager) return;
  if (_dataManager->allCarUnlocked) {
    if (calculationScreen) calculationScreen->SetActive(true);
    return;
  }
  if (UnlockScreen) UnlockScreen->SetActive(true);
  // The stored counter does not yet include the mission just won: a stored 1 fills the card to 0.5
  // and 50 %, and UnFillerObjFunc then stores 2.
  switch (_dataManager->vehicleCounter) {
    case 0: UnFillerObjFunc(0.25f, 25.f); break;
    case 1: UnFillerObjFunc(0.5f, 50.f); break;
    case 2: UnFillerObjFunc(0.75f, 75.f); break;
    case kWinsPerCar - 1: FillerObjFunc(); break;
    default:
      // Progress from outside 0..3 (an edited store) has no card stage; the player must
      // still be able to collect the coins and go on.
      engine::log::Warning("GameComplete: car progress " + std::to_string(_dataManager->vehicleCounter) +
                           " has no card; going to the reward");
      OkUnlockScreen();
      break;
  }
}

// Gives null for an index outside the list or an empty slot; callers then leave out the card's
// animation and carry on.
engine::Image* GameComplete::Filler(const std::vector<engine::Image*>& fillers) const {
  const int n = _dataManager->GetRecentVehicleNoToUnlock;
  return n >= 0 && n < static_cast<int>(fillers.size()) ? fillers[static_cast<std::size_t>(n)] : nullptr;
}

// The card is the parent of the fill image, so showing, moving or scaling it takes the image
// along.
engine::SceneObject* GameComplete::Card(const std::vector<engine::Image*>& fillers) const {
  engine::Image* filler = Filler(fillers);
  engine::Transform* card = filler ? filler->transform.Parent() : nullptr;
  return card ? &card->Owner() : nullptr;
}

void GameComplete::ShowPercentage(float percentageAmount) {
  engine::Text* text = percentageTxt;
  engine::Tweens(engine()).Value(this, 0.f, percentageAmount, kFillSeconds, [text](float v) {
    if (text) text->text = TwoDigits(v) + " %";
  });
}

void GameComplete::UnFillerObjFunc(float fillerAmount, float percentageAmount) {
  if (!_dataManager) return;
  if (unlockUnFillPanel) unlockUnFillPanel->SetActive(true);
  if (engine::SceneObject* card = Card(vehicleUnFiller)) card->SetActive(true);
  if (engine::Image* filler = Filler(vehicleUnFiller)) {
    engine::TweenFillAmount(*filler, fillerAmount, kFillSeconds).OnComplete(Guarded([this] { MoveUnfilledCarUpward(); }));
  } else {
    // With no image to fill there is no tween to wait for, so the next step is called directly;
    // otherwise the reward screen would not open.
    MoveUnfilledCarUpward();
  }
  ShowPercentage(percentageAmount);
  // A loss shows where the player stands without moving them on.
  if (Won()) _dataManager->SetVehicleCounter(_dataManager->vehicleCounter + 1);
}

void GameComplete::FillerObjFunc() {
  if (!_dataManager) return;
  if (unlockFillPanel) unlockFillPanel->SetActive(true);
  if (engine::SceneObject* card = Card(vehicleFiller)) card->SetActive(true);
  // Read once here, so that the callback after the fill and the counter reset below act on the
  // same result.
  const bool won = Won();
  auto next = Guarded([this, won] {
    if (won) {
      ScaleUpObj();
    } else {
      MovefilledCarUpward();
    }
  });
  if (engine::Image* filler = Filler(vehicleFiller)) {
    engine::TweenFillAmount(*filler, 1.f, kFillSeconds).OnComplete(next);
  } else {
    next();
  }
  // The fourth win uses up the card and the next one starts at 25 % again. A loss keeps the 3, so
  // the full card comes back after the next mission.
  if (won) _dataManager->SetVehicleCounter(0);
}

void GameComplete::MoveCardAndPercentUp(engine::SceneObject* card) {
  if (card) MoveAnimation(engine::RectTransform::Ensure(*card), 0.f, 0.f, 0.f, kCardRise, kCardMoveSeconds, engine::Ease::OutBack);
  if (percentageTxt) {
    MoveAnimation(engine::RectTransform::Ensure(percentageTxt->gameObject), 0.f, 0.f, 0.f, kCardRise, kCardMoveSeconds,
                  engine::Ease::OutBack);
  }
}

void GameComplete::MoveUnfilledCarUpward() {
  MoveCardAndPercentUp(Card(vehicleUnFiller));
  Invoke("OkUnlockScreen", kCalculationDelay);
}

void GameComplete::MovefilledCarUpward() {
  MoveCardAndPercentUp(Card(vehicleFiller));
  Invoke("OkUnlockScreen", kCalculationDelay);
}

void GameComplete::MoveAnimation(engine::RectTransform& rectObj, float MoveStartX, float MoveStartY, float MoveEndX,
                                 float MoveEndY, float MoveTime, engine::Ease MoveEasy) {
  // Snaps to the start position first, so a repeated move begins there and not where the last one
  // ended.
  rectObj.SetAnchoredPosition(engine::Vec2(MoveStartX, MoveStartY));
  engine::TweenAnchoredPosition(rectObj, engine::Vec2(MoveEndX, MoveEndY), MoveTime).SetEase(MoveEasy);
}

void GameComplete::OkUnlockScreen() {
  if (calculationScreen) calculationScreen->SetActive(true);
}

void GameComplete::ScaleUpObj() {
  if (!_dataManager) return;
  if (endParticle) endParticle->SetActive(true);
  // Remembers the car for ClaimEarnedCar and for the selection after the video, so this must run
  // before either.
  tempVehicleNo = _dataManager->GetRecentVehicleNoToUnlock;
  if (engine::SceneObject* card = Card(vehicleFiller)) {
    engine::Tweens(engine()).ScaleLocal(card->transform, engine::Vec3(kCardGrowth), kCardMoveSeconds).SetEase(engine::Ease::OutBack);
  }
  // The claim buttons belong to an earned car only; a loss at the same stage shows the
  // full card without them, so nothing can be claimed that was not won.
  if (GetItNowBtn) GetItNowBtn->SetActive(true);
  if (nothanksbrewardBtn) nothanksbrewardBtn->SetActive(true);
}

void GameComplete::GetItNow() {
  if (!_dataManager) return;
  if (!Services().InternetReachable()) return;
  // The car is unlocked in the callback, not here; offline, the method returns earlier and leaves
  // the claim buttons as they are.
  Services().UnlockTrialCar_Rewarded_Ad(Guarded([this] { CallBackToGetItNow(); }));
}

// Shared by both ways of claiming. The unlock is written to the store at once, before the card
// shrinks back from 1.3 to its normal size and rises.
void GameComplete::ClaimEarnedCar() {
  if (!_dataManager) return;
  _dataManager->SetUnlockedCars(tempVehicleNo);
  if (engine::SceneObject* card = Card(vehicleFiller)) {
    engine::Tweens(engine()).ScaleLocal(card->transform, engine::Vec3(1.f), kCardMoveSeconds).SetEase(engine::Ease::OutBack);
    MoveAnimation(engine::RectTransform::Ensure(*card), 0.f, 0.f, 0.f, kCardRise, kCardMoveSeconds, engine::Ease::OutBack);
  }
  if (GetItNowBtn) GetItNowBtn->SetActive(false);
  if (nothanksbrewardBtn) nothanksbrewardBtn->SetActive(false);
  if (calculationScreen) calculationScreen->SetActive(true);
}

void GameComplete::CallBackToGetItNow() {
  if (!_dataManager) return;
  ClaimEarnedCar();
  // The video makes the new car the one driven from the next mission on.
  _dataManager->SetSelectedCar(tempVehicleNo);
}

// Unlocks the car too, but leaves the selected car unchanged.
void GameComplete::NoThanksClaim() { ClaimEarnedCar(); }

void GameComplete::SetUsable(engine::Button* button, bool usable) {
  if (button) button->SetInteractable(usable);
}

void GameComplete::DoubleYourReward() {
  if (!_dataManager) return;
  if (!Services().InternetReachable()) return;
  Services().MissionComplete2xReward_Rewarded_Ad(Guarded([this] { CallBackToDoubleReward(); }));
}

void GameComplete::CallBackToDoubleReward() {
  if (!_dataManager) return;
  // The video's callback can arrive after another button has started the payout; without this
  // check the coins would be paid twice. The other two payout paths test the same flag.
  if (payingOut_) return;
  if (rewardBar) rewardBar->Stop();
  SetUsable(noThanksBtn, false);
  SetUsable(doubleRewardBtn, false);
  // A video watched before the bar reached its first segment still pays the plain reward
  // rather than nothing.
  missionReward *= std::max(1, rewardMultiplyFactor);
  PayOut();
  Services().LogGameCompleteNext();
}

void GameComplete::NothanksFunc() {
  if (!_dataManager) return;
  if (payingOut_) return;
  SetUsable(noThanksBtn, false);
  SetUsable(doubleRewardBtn, false);
  PayOut();
  // A win is already in the counter here: after the first win it reads 1 and no interstitial is
  // asked for, after the second it reads 2 and one is.
  if (_dataManager->missionNoToShow >= kInterstitialFromMissions) Services().GameOverStart_Interstitial_Ad();
  if (Won()) {
    Services().LogGameCompleteNext();
  } else {
    Services().LogGameFailedRestart();
  }
}

void GameComplete::SkipMission() {
  if (!_dataManager) return;
  if (!Services().InternetReachable()) return;
  Services().SkipMissionGameFailed_Rewarded_Ad(Guarded([this] { CallBackToSkipMission(); }));
}

void GameComplete::CallBackToSkipMission() {
  if (!_dataManager) return;
  if (payingOut_) return;
  SetUsable(noThanksBtn, false);
  SetUsable(skipMissionBtn, false);
  // Moves the counters on as a win does, level 9 going back to 0, and stores them before the
  // count-up so the reload finds the new level. The wins towards a car stay as they are.
  FinishCompletion::AdvanceMission(*_dataManager);
  PayOut();
}

void GameComplete::PayOut() {
  // Not cleared again in this class; the reload that follows the payout ends this screen.
  payingOut_ = true;
  if (cashBackObj) cashBackObj->SetActive(true);
  const float from = static_cast<float>(_dataManager->cash);
  engine::Text* total = EarningTxt;
  // Only the shown total moves during the count-up. With 1000 coins and a reward of 252 the text
  // runs to 1252 while the stored cash stays 1000 until CompleteCalc.
  engine::Tweens(engine())
      .Value(this, from, from + static_cast<float>(missionReward), kCountUpSeconds,
             [total](float v) {
               if (total) total->text = TwoDigits(v);
             })
      .OnComplete(Guarded([this] { CompleteCalc(); }));
}

void GameComplete::CompleteCalc() {
  if (!_dataManager) return;
  // SetCash adds to the coins, so it is given the reward and not the new total.
  _dataManager->SetCash(missionReward);
  LoadScene();
}

void GameComplete::LoadScene() {
  Services().Hide_All_Banner_Ad();
  const std::string scene = engine().scenes.ActiveSceneName();
  // Without a loading screen, or with one that has no LoadingManager, the scene is loaded
  // directly, so the player is not left on the result screen.
  if (!Loading) {
    engine().scenes.LoadSceneAsync(scene);
    return;
  }
  Loading->SetActive(true);
  if (auto* loader = Loading->GetComponent<LoadingManager>()) {
    loader->LoadScene(kReloadBarSeconds, scene);
  } else {
    engine().scenes.LoadSceneAsync(scene);
  }
}

void GameComplete::OpenRateUs() {
  if (_dataManager) Services().RateUs(_dataManager->missionNoToShow);
}

}  // namespace game
