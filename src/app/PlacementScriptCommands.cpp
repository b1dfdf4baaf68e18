// Scripted ad placements and consent: QA fires any placement by its operation's name,
// switches the ad break on and off, and answers the consent form as a player would.
#include <memory>
#include <ostream>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "game/ads/PlacementOperations.h"
#include "game/ads/RemoteValues.h"
#include "game/ads/consent/ConsentFormScreen.h"
#include "platform/consent/ConsentSdk.h"

namespace app {
namespace {

using Args = ScriptRunner::Args;

// Throws instead of returning null, so callers can use the result at once; the script then ends
// with status 2.
game::RemoteValues& Remote() {
  if (!game::RemoteValues::Instance) throw ScriptError("this run has no RemoteValues (no splash scene)");
  return *game::RemoteValues::Instance;
}

bool OnOff(const std::string& word, const char* what) {
  if (word == "on") return true;
  if (word == "off") return false;
  throw ScriptError(std::string("consent choose: ") + what + " must be on or off, not '" + word + "'");
}

// Needs a form that both exists and is open, so an answer given too early or twice is an error and
// not silently lost.
game::ConsentFormScreen& OpenForm() {
  auto* form = game::ConsentFormScreen::Instance;
  if (!form || !form->Open()) throw ScriptError("no consent form is waiting for an answer");
  return *form;
}

// The argument count is tested before any word is indexed. "consent choose personalisation on
// userdata off" arrives as five words, with the switches at 2 and 4.
void AnswerConsent(const Args& a) {
  const char* usage = "usage: consent accept|reject|choose personalisation on|off userdata on|off";
  if (a.size() == 1 && a[0] == "accept") return OpenForm().AcceptAll();
  if (a.size() == 1 && a[0] == "reject") return OpenForm().RejectAll();
  if (a.size() != 5 || a[0] != "choose" || a[1] != "personalisation" || a[3] != "userdata") throw ScriptError(usage);
  // Both switches are read before the form is looked up, so a misspelt one is reported without
  // answering anything.
  const bool personalisation = OnOff(a[2], "personalisation");
  const bool userData = OnOff(a[4], "userdata");
  OpenForm().Choose(personalisation, userData);
}

std::string ConsentReading(ScriptRunner& runner) {
  const auto* sdk = runner.Session().Engine().services.Get<platform::ConsentSdk>();
  if (!sdk) return "absent";
  const auto choices = sdk->Choices();
  // Tests the form directly because OpenForm would throw, and a closed form is a normal state to
  // read.
  const bool open = game::ConsentFormScreen::Instance && game::ConsentFormScreen::Instance->Open();
  auto flag = [](bool on) { return on ? "on" : "off"; };
  return std::string(platform::ConsentInfoStatusName(sdk->ConsentStatus())) + (open ? " form-open" : "") +
         " personalisation " + flag(choices.adPersonalization) + " userdata " + flag(choices.adUserData);
}

void FirePlacement(ScriptRunner& runner, const std::string& name) {
  const auto* operation = game::FindPlacementOperation(name);
  if (!operation) throw ScriptError("placement: no operation '" + name + "' (an operation name such as Show_GamePlay_Banner_Ad)");
  // The callback may run after this function has returned, so it holds the stream's address and
  // its own copy of the line, not references to locals. The stream must outlive it.
  std::ostream* out = &runner.Out();
  const std::string paid = "reward paid " + name + "\n";
  // The reward line appears when the network reports the video earned, not before.
  operation->call(Remote(), [out, paid] { *out << paid; });
  // Written after the call returns: a throw leaves no line, and a reward paid during the call is
  // printed ahead of this one.
  runner.Out() << "placement " << name << "\n";
}

}  // namespace

// The handlers keep a reference to the runner that stores them. Each command steps one frame after
// acting, so the next script line reads a state at least one frame later; the reader steps none.
void AddPlacementCommands(ScriptRunner& runner) {
  runner.AddCommand("placement", [&runner](const Args& a) {
    if (a.size() != 1) throw ScriptError("usage: placement OPERATION");
    FirePlacement(runner, a[0]);
    runner.AdvanceFrames(1);
  });
  runner.AddCommand("adbreak", [&runner](const Args& a) {
    // The word is checked before Remote(), so the usage error comes first even in a run without
    // RemoteValues.
    if (a.size() != 1 || (a[0] != "start" && a[0] != "stop")) throw ScriptError("usage: adbreak start|stop");
    if (a[0] == "start") Remote().Start_FreeMode_RandomAdBreak();
    else Remote().Stop_FreeMode_RandomAdBreak();
    runner.AdvanceFrames(1);
  });
  runner.AddCommand("consent", [&runner](const Args& a) {
    AnswerConsent(a);
    runner.AdvanceFrames(1);
  });
  // Commands and readers are kept in separate maps, so both can be called "consent".
  runner.AddReader("consent", [&runner](const Args& a) {
    if (!a.empty()) throw ScriptError("usage: print consent");
    return ConsentReading(runner);
  });
}

}  // namespace app
