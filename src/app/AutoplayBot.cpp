#include "app/AutoplayBot.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/mission/BombVideoServices.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"

namespace app {
namespace {

// A mission that neither finishes nor fails in this much game time is stuck; the bot
// reloads the scene rather than soak forever.
constexpr double kMissionTimeLimitSeconds = 240.0;
// How far the rival may pull ahead before the bot watches the bomb video.
constexpr float kRivalLeadForBombMetres = 5.f;
// Result screens animate before their buttons come up; the bot looks again this often.
constexpr long kFramesBetweenTaps = 15;

bool Shown(const engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }

}  // namespace

AutoplayBot::AutoplayBot(GameSession& session, int missions, std::ostream& out)
    : session_(session), missions_(std::max(0, missions)), out_(out), hazards_(session.Options().seed) {}

int AutoplayBot::Cash() const { return game::DataManager::instance ? game::DataManager::instance->cash : 0; }

int AutoplayBot::Run() {
  session_.Boot();
  const long frameLimit = static_cast<long>(kMissionTimeLimitSeconds / session_.Options().frameDt);
  while (played_ < missions_) {
    session_.StepFrame();
    if (ads_.Frame()) continue;  // an ad holds the screen: the game is paused behind it
    PlayFrame();
    if (inMission_) framePeaks_.Sample(session_.Engine());
    if (inMission_ && ++missionFrames_ > frameLimit) {
      outcome_.result = "stuck";
      NoteHowItEnded();  // it ran the whole limit, and its car is where it got stuck
      EndMission(Cash());
      session_.Engine().scenes.LoadScene("GamePlay");
    }
  }
  // A mission the game never ended is no loss of the player's: it is told apart.
  out_ << "played " << played_ << " won " << won_ << " lost " << lost_ << (stuck_ > 0 ? " stuck " + std::to_string(stuck_) : "")
       << " cash " << Cash() << shopper_.Summary() << "\n";
  out_ << levelRates_.Summary();
  out_ << framePeaks_.Summary() << "\n";
  out_ << ads_.Summary() << "\n";
  return 0;
}

void AutoplayBot::PlayFrame() {
  game::GameManager* mission = game::GameManager::instance;
  if (mission != current_.Get()) {
    // A new load of the gameplay scene: the previous mission's pay-out is in the store now.
    if (inMission_) EndMission(Cash());
    current_ = mission;
  }
  // The mission is laid out in the controller's start step, a frame after the load.
  if (mission && mission != begunFor_.Get() && mission->progress.CurrentLevel) {
    begunFor_ = mission;
    BeginMission(*mission);
  }
  if (!inMission_ || !mission) return;
  // The mission counts as finished once any car crosses the line or a rival is wrecked:
  // that ends the damage, not the drive. The player still has to reach the line for the
  // result, so the bot keeps its foot on the pedal until a result screen shows.
  if (!resultSeen_) {
    HoldPedal();
    if (outcome_.bonus) BombARivalAhead(*mission);
  }
  WatchForResult(*mission);
  if (resultSeen_ && ++framesSinceTap_ >= kFramesBetweenTaps) {
    framesSinceTap_ = 0;
    DeclineOffers();
  }
}

void AutoplayBot::BombARivalAhead(game::GameManager& mission) {
  // A player who watches the bomb video does it when the rival pulls away; the button is
  // down after a throw until the rival comes back, so asking every frame is harmless.
  if (mission.State() != game::MissionState::Playing || !mission.cars.activeRivalCar || !mission.cars.ActiveCar) return;
  const float lead =
      mission.cars.activeRivalCar->transform.Position().z - mission.cars.ActiveCar->transform.Position().z;
  if (lead > kRivalLeadForBombMetres && ads_.MayAskForVideo() && game::TapBombButton(mission)) ads_.ChoseVideo();
}

void AutoplayBot::BeginMission(game::GameManager& mission) {
  const auto& levels = mission.progress.Levels;
  const auto it = std::find(levels.begin(), levels.end(), mission.progress.CurrentLevel);
  outcome_ = MissionOutcome{};
  // As the caption counts: "MISSION 1" for the first.
  outcome_.mission = game::DataManager::instance ? game::DataManager::instance->missionNoToShow + 1 : 0;
  outcome_.level = it == levels.end() ? 0 : static_cast<int>(it - levels.begin()) + 1;
  outcome_.env = mission.progress.CurrentLevel->ModeNo;
  outcome_.bonus = mission.progress.CurrentLevel->isBonusMission;
  outcome_.cashBefore = Cash();
  inMission_ = true;
  resultSeen_ = false;
  missionFrames_ = 0;
  framesSinceTap_ = 0;
  shopper_.Shop(session_.Engine(), mission, outcome_.mission);
  hazards_.BeginMission();
  outcome_.cashBefore = Cash();  // the reward is what the mission pays, not what the shop spent
}

void AutoplayBot::HoldPedal() {
  // A bonus mission's banner hides the controls until it is tapped away.
  engine::Button* race = raceBanner_.Get(session_.Engine(), game::GameManager::instance);
  if (race && race->IsUsable()) race->Click();
  // The pedal goes away while an obstacle has the controls; press again when it is back.
  // Before a crusher the bot lets go until the block's beat lets it through.
  game::GameManager* mission = game::GameManager::instance;
  engine::Button* button = pedal_.Get(session_.Engine(), mission);
  if (!button || !button->IsUsable() || !mission) return;
  const bool wanted = hazards_.WantsPedal(session_.Engine(), *mission);
  if (wanted && !button->IsPressed()) button->Press();
  if (!wanted && button->IsPressed()) button->Release();
}

void AutoplayBot::WatchForResult(game::GameManager& mission) {
  if (resultSeen_) return;
  const bool won = Shown(mission.hud.GameCompleteScreen);
  const bool failed = Shown(mission.hud.GameFailScreen);
  if (!won && !failed) return;
  resultSeen_ = true;
  NoteHowItEnded();
  if (won) outcome_.result = "win";
  else outcome_.result = outcome_.bonus && outcome_.allowance > 0.f ? "lost-race" : "wreck";
}

void AutoplayBot::NoteHowItEnded() {
  game::GameManager* mission = game::GameManager::instance;
  if (mission) outcome_.allowance = mission->PlayerDamageAllowance();
  outcome_.seconds = static_cast<double>(missionFrames_) * session_.Options().frameDt;
}

void AutoplayBot::DeclineOffers() {
  // The plain path: no thanks under an earned car first, then no thanks to the video offer.
  for (SceneButtons* offers : {&noThanksUnderCar_, &noThanks_}) {
    for (engine::Button* button : offers->Shown(session_.Engine(), game::GameManager::instance)) {
      if (button->IsUsable()) {
        button->Click();
        return;
      }
    }
  }
}

void AutoplayBot::EndMission(int cashNow) {
  inMission_ = false;
  ++played_;
  if (outcome_.result.empty()) outcome_.result = "stuck";
  if (outcome_.result == "win") ++won_;
  else if (outcome_.result == "stuck") ++stuck_;
  else ++lost_;
  levelRates_.Record(outcome_.level, outcome_.result == "win", outcome_.seconds);
  char line[256];
  std::snprintf(line, sizeof line,
                "mission %d level %d env %d bonus %s result %s allowance %.1f reward %d cash %d time %.1f",
                outcome_.mission, outcome_.level, outcome_.env, outcome_.bonus ? "yes" : "no", outcome_.result.c_str(),
                outcome_.allowance, cashNow - outcome_.cashBefore, cashNow, outcome_.seconds);
  out_ << line << shopper_.MissionNote() << "\n";
}

}  // namespace app
