// Scripted access to the device checks: the connectivity reading, taking the connection
// away and giving it back, and opening the rate-us and memory panels as their callers do.
#include <string>

#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "game/menus/RamManager.h"
#include "game/menus/RateUsController.h"
#include "platform/net/ConnectivityChecker.h"

namespace app {
namespace {

platform::ConnectivityChecker& Checker(ScriptRunner& runner) {
  auto* checker = runner.Session().Engine().services.Get<platform::ConnectivityChecker>();
  if (!checker) throw ScriptError("this run has no connectivity check");
  return *checker;
}

void OpenPanel(ScriptRunner& runner, const std::string& panel) {
  if (panel == "rateus") {
    if (!game::RateUsController::Instance) throw ScriptError("open rateus: there is no rate-us panel in this run");
    game::RateUsController::Instance->RateUs();
  } else if (panel == "memory") {
    if (!game::RamManager::ShowPanel(runner.Session().Engine()))
      throw ScriptError("open memory: there is no memory panel in this run");
  } else {
    throw ScriptError("usage: open rateus|memory");
  }
  runner.AdvanceFrames(1);
}

}  // namespace

void AddDeviceCommands(ScriptRunner& runner) {
  runner.AddReader("net", [&runner](const ScriptRunner::Args& a) {
    if (!a.empty()) throw ScriptError("usage: print net");
    const auto& checker = Checker(runner);
    return std::string(platform::NetStatusName(checker.Status())) + " " +
           std::string(platform::ReachabilityName(checker.Reachability()));
  });
  runner.AddCommand("net", [&runner](const ScriptRunner::Args& a) {
    if (a.size() != 1 || (a[0] != "off" && a[0] != "on")) throw ScriptError("usage: net off|on");
    Checker(runner).SetConnectionTakenAway(a[0] == "off");
    // The change reaches the game through the main-thread queue, at the next frame.
    runner.AdvanceFrames(1);
  });
  runner.AddCommand("open", [&runner](const ScriptRunner::Args& a) {
    if (a.size() != 1) throw ScriptError("usage: open rateus|memory");
    OpenPanel(runner, a[0]);
  });
}

}  // namespace app
