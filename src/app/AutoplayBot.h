#pragma once
// The bot for soak runs and benchmarks: it plays missions headless the way a player who
// never watches videos would, and prints one line per mission and a summary.
#include <iosfwd>
#include <string>

#include "app/AutoplayBotAds.h"
#include "app/FrameFigures.h"
#include "app/BotHazardSense.h"
#include "app/BotShopper.h"
#include "app/KeptButton.h"
#include "app/LevelWinRates.h"
#include "engine/core/Handle.h"
#include "game/mission/GameManager.h"

namespace app {

class GameSession;

/// What the bot saw of one mission.
struct MissionOutcome {
  int mission = 0;
  int level = 0;
  int env = 0;
  bool bonus = false;
  std::string result;  ///< "win", "wreck", "lost-race", or "stuck" when nothing ended it in time
  float allowance = 0.f;
  int cashBefore = 0;
  double seconds = 0.0;  ///< from the layout to the result screen
};

class AutoplayBot {
 public:
  AutoplayBot(GameSession& session, int missions, std::ostream& out);
  /// Boots the session and plays the missions; returns the exit status.
  int Run();

 private:
  void PlayFrame();
  void BeginMission(game::GameManager& mission);
  void HoldPedal();
  void BombARivalAhead(game::GameManager& mission);
  void WatchForResult(game::GameManager& mission);
  void DeclineOffers();
  /// The car's allowance and the mission's length, when its result shows or it times out.
  void NoteHowItEnded();
  void EndMission(int cashNow);
  int Cash() const;

  GameSession& session_;
  AutoplayBotAds ads_{session_};
  int missions_;
  std::ostream& out_;
  // Weak, since a reload may build the next controller at the address of the last one.
  engine::WeakRef<game::GameManager> current_;
  engine::WeakRef<game::GameManager> begunFor_;
  MissionOutcome outcome_;
  KeptButton raceBanner_{"BossFight/bossFightBtn"};
  KeptButton pedal_{"controlBtns/pedal"};
  SceneButtons noThanksUnderCar_{"nothanksbrewardBtn"};
  SceneButtons noThanks_{"noThanksBtn"};
  FramePeaks framePeaks_;
  BotShopper shopper_;
  BotHazardSense hazards_;
  LevelWinRates levelRates_;
  bool inMission_ = false;
  bool resultSeen_ = false;
  long missionFrames_ = 0;
  long framesSinceTap_ = 0;
  int played_ = 0;
  int won_ = 0;
  int lost_ = 0;
  int stuck_ = 0;
};

}  // namespace app
