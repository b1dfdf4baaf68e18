/*
 * Gives scripts their commands and readings for the persistent store, screenshots, the active
 * scene and analytics, and gathers the command groups into one registration call. Registering only
 * stores lambdas; the session and its services are looked up when a script line runs. Wrong
 * arguments and absent services are reported by throwing ScriptError.
 */
#include <climits>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "game/analytics/FirebaseHandler.h"
#include "platform/analytics/AnalyticsCommand.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/store/PersistentStore.h"

namespace app {
namespace {

// Throws rather than returning null, so the store commands can use the result directly.
platform::PersistentStore& Store(ScriptRunner& runner) {
  auto* store = runner.Session().Engine().services.Get<platform::PersistentStore>();
  if (!store) throw ScriptError("this run has no persistent store");
  return *store;
}

}  // namespace

void AddStoreCommands(ScriptRunner& runner) {
  runner.AddReader("store", [&runner](const ScriptRunner::Args& a) {
    if (a.size() != 1) throw ScriptError("usage: print store KEY");
    return std::to_string(Store(runner).GetInt(a[0]));
  });
  runner.AddCommand("set", [&runner](const ScriptRunner::Args& a) {
    // The word after the command counts as an argument: "set store coins 5" arrives as {"store",
    // "coins", "5"}, hence three.
    if (a.size() != 3 || a[0] != "store") throw ScriptError("usage: set store KEY VALUE");
    const double value = ScriptRunner::ParseNumber(a[2], "set store");
    if (value != static_cast<double>(static_cast<long long>(value)) || value < INT_MIN || value > INT_MAX) {
      throw ScriptError("set store: '" + a[2] + "' is not a 32-bit whole number");
    }
    Store(runner).SetInt(a[1], static_cast<int>(value));
  });
}

void AddSceneCommands(ScriptRunner& runner) {
  runner.AddCommand("screenshot", [&runner](const ScriptRunner::Args& a) {
    if (a.size() != 1) throw ScriptError("usage: screenshot FILE");
    auto& session = runner.Session();
    // Tested before saving, so a headless run is told what it lacks instead of getting the general
    // save error below.
    if (!session.HasWindow()) throw ScriptError("screenshot: needs a window (run the script without --headless)");
    if (!session.SaveScreenshot(a[0])) throw ScriptError("screenshot: could not save '" + a[0] + "'");
    runner.Out() << "screenshot " << a[0] << "\n";
  });
  runner.AddReader("scene", [&runner](const ScriptRunner::Args& a) {
    if (!a.empty()) throw ScriptError("usage: print scene");
    return runner.Session().Engine().scenes.ActiveSceneName();
  });
}

void AddAnalyticsCommands(ScriptRunner& runner) {
  runner.AddCommand("events", [&runner](const ScriptRunner::Args& a) {
    if (!a.empty()) throw ScriptError("usage: events");
    // Fetched on each call and tested, because a run may have been set up without an outbox.
    auto* outbox = runner.Session().Engine().services.Get<platform::AnalyticsOutbox>();
    if (!outbox) throw ScriptError("this run records no analytics");
    platform::PrintRecentEvents(*outbox, runner.Out());
  });
  // The main SDK answers its dependency check a moment after start (on the service clock);
  // scripts that count its events wait for this to read "ready".
  runner.AddReader("analytics", [](const ScriptRunner::Args& a) {
    if (!a.empty()) throw ScriptError("usage: print analytics");
    const auto* handler = game::FirebaseHandler::Instance;
    // The null test has to come first: the flag can only be read from a handler that exists.
    return std::string(!handler ? "absent" : handler->firebaseInitialized ? "ready" : "waiting");
  });
}

// A script can use a group only if its Add function is called here, before the runner starts
// reading lines.
void AddAllCommands(ScriptRunner& runner) {
  AddAnalyticsCommands(runner);
  AddStoreCommands(runner);
  AddSceneCommands(runner);
  AddWidgetCommands(runner);
  AddMenuCommands(runner);
  AddGameCommands(runner);
  AddConfigCommands(runner);
  AddAdCommands(runner);
  AddQaCommands(runner);
  AddPlacementCommands(runner);
  AddFrameCommands(runner);
  AddDeviceCommands(runner);
}

}  // namespace app
