// Scripted play of a mission: the race pedal, the player's car and the mission state.
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "app/AdPlay.h"
#include "app/GameSession.h"
#include "app/ReadingFormat.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLookup.h"
#include "game/ads/MenuAdServices.h"
#include "game/mission/BombVideoServices.h"
#include "game/mission/GameManager.h"

namespace app {
namespace {

using Args = ScriptRunner::Args;

// Looks the mission up afresh on each call and turns a missing one into a script error, so callers
// can use the reference without a null test.
game::GameManager& Mission() {
  if (!game::GameManager::instance) throw ScriptError("no mission is loaded (the scene has no GameManager)");
  return *game::GameManager::instance;
}

std::string CarReading(const std::string& field) {
  auto& mission = Mission();
  // Checked before the readings are taken, so a mission without an active car ends in a script
  // error.
  if (!mission.cars.ActiveCar) throw ScriptError("the mission has no active car");
  const std::string position = Triple(mission.PlayerCarPosition(), 2);
  const std::string euler = Euler(mission.PlayerCarEulerAngles());
  const std::string speed = Fixed(mission.PlayerCarSpeed(), 2);
  const std::string allowance = Fixed(mission.PlayerDamageAllowance(), 1);
  // An empty field asks for the whole line; x, y and z are left out there because position already
  // carries them.
  if (field.empty()) return "position " + position + " euler " + euler + " speed " + speed + " allowance " + allowance;
  const engine::Vec3 p = mission.PlayerCarPosition();
  if (field == "x") return Fixed(p.x, 2);
  if (field == "y") return Fixed(p.y, 2);
  if (field == "z") return Fixed(p.z, 2);
  if (field == "position") return position;
  if (field == "euler") return euler;
  if (field == "speed") return speed;
  if (field == "allowance") return allowance;
  // The list also names fields that are not tested here: the `car` reader hands detail fields to
  // CarDetailReading before it would call this function.
  throw ScriptError("print car: no reading '" + field +
                    "' (x, y, z, position, euler, speed, allowance, velocity, brake-light, parts, part NAME)");
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// state added later; the last return covers a value outside the listed ones.
const char* StateName(game::MissionState state) {
  switch (state) {
    case game::MissionState::Loading: return "loading";
    case game::MissionState::LaidOut: return "laid-out";
    case game::MissionState::Playing: return "playing";
    case game::MissionState::Finished: return "finished";
  }
  return "unknown";
}

// Searched by path for each command, so a scene change between two commands cannot leave a script
// holding the old scene's button.
engine::Button& RacePedal(ScriptRunner& runner) {
  auto& engine = runner.Session().Engine();
  auto* button = engine::FindWidget<engine::Button>(engine, "controlBtns/pedal");
  if (!button) throw ScriptError("there is no race pedal (controlBtns/pedal) in this scene");
  return *button;
}

}  // namespace

void AddGameCommands(ScriptRunner& runner) {
  runner.AddCommand("pedal", [&runner](const Args& a) {
    if (a.size() != 1 || (a[0] != "down" && a[0] != "up")) throw ScriptError("usage: pedal down|up");
    // Down sends only the press and up only the release, so a script holds the pedal by letting
    // frames pass between the two commands.
    TapButton(runner, a[0] == "down" ? "press" : "release", RacePedal(runner), "pedal");
    runner.AdvanceFrames(1);
  });
  // The reward of the rewarded video up now, earned the way a player earns it: the video is
  // watched to its end and the network reports it (a run without ad networks pays the
  // held request instead).
  runner.AddCommand("reward", [&runner](const Args& a) {
    if (a.size() != 1 || a[0] != "grant") throw ScriptError("usage: reward grant");
    auto& engine = runner.Session().Engine();
    // The order matters: each source is tried only when the one before returned false, so one
    // command grants at most one reward. Watching a video comes last and is given a callback that
    // advances the run frame by frame.
    const bool granted = game::GrantBombVideoReward(engine) || game::GrantMenuVideoReward(engine) ||
                         WatchRewardedVideo(runner.Session(), [&runner] { runner.AdvanceFrames(1); });
    if (!granted) throw ScriptError("no rewarded video is waiting for its reward");
    runner.Out() << "reward granted\n";
    runner.AdvanceFrames(1);
  });
  runner.AddCommand("bomb", [&runner](const Args& a) {
    if (!a.empty()) throw ScriptError("usage: bomb");
    // Mission() throws when no mission is loaded; the callback lets frames pass while the throw is
    // being worked out.
    const bool thrown =
        ThrowBombWatchingVideo(runner.Session(), Mission(), [&runner] { runner.AdvanceFrames(1); });
    // An ignored bomb is printed and the script goes on, unlike `reward`, which throws when
    // nothing was granted.
    runner.Out() << (thrown ? "bomb thrown\n" : "bomb ignored: no rival racing, the bomb button is down, or no video came\n");
    runner.AdvanceFrames(1);
  });
  runner.AddReader("car", [](const Args& a) {
    // Detail fields are sent on before the argument count is checked, since `print car part NAME`
    // brings two arguments and would otherwise fail as bad usage.
    if (!a.empty() && IsCarDetail(a[0])) return CarDetailReading(a);
    if (a.size() > 1) throw ScriptError("usage: print car [FIELD]");
    return CarReading(a.empty() ? std::string() : a[0]);
  });
  // Replaces the bare scene reading: the scene's name, then the mission state when a mission is loaded.
  runner.AddReader("scene", [&runner](const Args& a) {
    if (!a.empty()) throw ScriptError("usage: print scene");
    std::string reading = runner.Session().Engine().scenes.ActiveSceneName();
    // Without a mission the reading is the bare name, such as "Splash"; with one, a space and a
    // word such as "playing" follow.
    if (game::GameManager::instance) reading += std::string(" ") + StateName(game::GameManager::instance->State());
    return reading;
  });
}

}  // namespace app
