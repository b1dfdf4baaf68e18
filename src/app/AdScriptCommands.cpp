// Scripted play of the simulated ads: what is on the screen (banners, the square banner,
// a full-screen ad, the system notice), the player's taps on a full-screen ad, and the app
// leaving for the background and coming back.
#include <string>

#include "app/AdPlay.h"
#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "platform/ads/AdSimulation.h"
#include "platform/device/Toast.h"

namespace app {
namespace {

using Args = ScriptRunner::Args;

// Turns the null that AdPhone gives for a run without ad networks into a ScriptError, so the
// readers and commands below can use the result unchecked.
platform::AdSimulation& Phone(ScriptRunner& runner) {
  auto* phone = AdPhone(runner.Session());
  if (!phone) throw ScriptError("this run has no ad networks");
  return *phone;
}

// Reports one view only: when several of this format are shown, it is the last in the list that is
// read, as network, anchor, size and unit.
std::string ViewReading(const platform::AdSimulation& phone, platform::AdFormat format) {
  const auto shown = phone.Screen().Shown(format);
  // back() on an empty list is undefined, so this return has to come first.
  if (shown.empty()) return "none";
  const platform::AdBannerSlot& slot = *shown.back();
  return slot.network + " " + std::string(platform::ScreenAnchorName(slot.anchor)) + " " +
         platform::SizeLabel(slot.size) + " " + slot.unit;
}

std::string FullScreenReading(const platform::AdSimulation& phone) {
  const auto* up = phone.Screen().Current();
  if (!up) return "none";
  return std::string(platform::AdFormatName(up->format)) + " " + up->network + " " + up->unit;
}

// Must run before a branch of AdCommand touches the screen: the close branch dereferences
// Current() on the strength of it. The command name only goes into the message.
void NeedFullScreen(platform::AdSimulation& phone, const char* command) {
  if (!phone.Screen().FullScreenUp()) throw ScriptError(std::string(command) + ": no full-screen ad is up");
}

void AddAdReaders(ScriptRunner& runner) {
  runner.AddReader("ad", [&runner](const Args& a) {
    if (a.size() != 1) throw ScriptError("usage: print ad banner|mrec|fullscreen");
    auto& phone = Phone(runner);
    if (a[0] == "banner") return ViewReading(phone, platform::AdFormat::Banner);
    if (a[0] == "mrec") return ViewReading(phone, platform::AdFormat::MediumRectangle);
    if (a[0] == "fullscreen") return FullScreenReading(phone);
    throw ScriptError("print ad: no reading '" + a[0] + "' (banner, mrec, fullscreen)");
  });
  runner.AddReader("toast", [&runner](const Args& a) {
    if (!a.empty()) throw ScriptError("usage: print toast");
    // Unlike the ad readings this does not go through Phone, so it also works in a run without ad
    // networks. A missing service and an empty message both read as "none".
    const auto* toast = runner.Session().Engine().services.Get<platform::Toast>();
    const std::string message = toast ? toast->Message() : std::string();
    return message.empty() ? std::string("none") : message;
  });
}

void AdCommand(ScriptRunner& runner, const Args& a) {
  if (a.size() != 1) throw ScriptError("usage: ad close|watch|skip|tap");
  auto& phone = Phone(runner);
  auto& screen = phone.Screen();
  const FrameStep step = [&runner] { runner.AdvanceFrames(1); };
  const std::string& what = a[0];
  if (what == "watch") {
    if (!WatchRewardedVideo(runner.Session(), step)) throw ScriptError("ad watch: no rewarded video is up");
    runner.Out() << "rewarded video watched to its end\n";
  } else if (what == "close") {
    NeedFullScreen(phone, "ad close");
    // CloseFullScreenAd plays frames until the ad can be closed, so without this test "ad close"
    // would sit through an unfinished rewarded video just as "ad watch" does. Once the reward is
    // earned, the video closes like other ads.
    if (screen.Current()->format == platform::AdFormat::Rewarded && !screen.Earned()) {
      throw ScriptError("ad close: the rewarded video is still playing (ad watch plays it to its end, ad skip leaves it)");
    }
    CloseFullScreenAd(runner.Session(), step);
    runner.Out() << "ad closed\n";
  } else if (what == "skip") {
    NeedFullScreen(phone, "ad skip");
    if (!screen.Skip()) throw ScriptError("ad skip: only a rewarded video still playing can be skipped");
    runner.AdvanceFrames(1);
    runner.Out() << "rewarded video skipped\n";
  } else if (what == "tap") {
    NeedFullScreen(phone, "ad tap");
    screen.Tap();
    runner.AdvanceFrames(1);
    runner.Out() << "ad tapped: its store page opens\n";
  } else {
    throw ScriptError("ad: no command '" + what + "' (close, watch, skip, tap)");
  }
}

// Each accepted form ends in the single frame at the bottom, so the game runs once with the new
// state before the next script line. A form that is refused throws before the phone is changed.
void AppCommand(ScriptRunner& runner, const Args& a) {
  auto& phone = Phone(runner);
  if (a.size() == 1 && a[0] == "background") {
    phone.LeaveApp();
  } else if (a.size() == 1 && a[0] == "foreground") {
    phone.ReturnToApp();
  } else if (a.size() == 2 && a[0] == "clock") {
    const double hours = ScriptRunner::ParseNumber(a[1], "app clock HOURS");
    if (hours < 0) throw ScriptError("app clock: the phone's clock only moves on");
    // The cast cuts to whole seconds: 1.5 hours advance 5400 s, while 0.0001 hours is 0.36 s and
    // moves the clock by nothing.
    phone.Clock().Advance(std::chrono::seconds(static_cast<long long>(hours * 3600.0)));
  } else {
    throw ScriptError("usage: app background|foreground|clock HOURS");
  }
  runner.AdvanceFrames(1);
}

}  // namespace

// Registering needs no ad networks. The phone is looked up when a command or reading runs, so
// scripts that use none of them are unaffected in a run without networks.
void AddAdCommands(ScriptRunner& runner) {
  AddAdReaders(runner);
  runner.AddCommand("ad", [&runner](const Args& a) { AdCommand(runner, a); });
  runner.AddCommand("app", [&runner](const Args& a) { AppCommand(runner, a); });
}

}  // namespace app
