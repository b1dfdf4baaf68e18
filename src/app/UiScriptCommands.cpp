// Scripted taps and widget readings: scripts address widgets by their object names, and a
// tap goes through the same button code as a finger, so an unusable button ignores it.
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ReadingFormat.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using Args = ScriptRunner::Args;

// Cuts at each slash and keeps empty pieces: "a/b" gives {"a", "b"}, "a//b" gives {"a", "", "b"},
// and a name without a slash comes back as a single part.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
    parts.push_back(path.substr(start, slash - start));
  }
  parts.push_back(path.substr(start));
  return parts;
}

// "GameCompleteScreen/noThanksBtn": the named object with the earlier names among its
// ancestors, in order, however deep the screen nests it.
bool HasAncestors(const engine::SceneObject& object, const std::vector<std::string>& parts) {
  // Begins at the second name from the end, as the caller has already matched the last one against
  // the object itself. The list must not be empty.
  auto wanted = parts.rbegin() + 1;
  for (const engine::Transform* t = object.transform.Parent(); t && wanted != parts.rend(); t = t->Parent()) {
    // Ancestors that don't match are passed over. For "A/B/x" under A > D > B > C > x, the walk
    // skips C, takes B, skips D and takes A. Taking the nearest match is enough, since it leaves
    // the most ancestors for the names still wanted.
    if (t->Owner().Name() == *wanted) ++wanted;
  }
  return wanted == parts.rend();
}

// Returns the first match in AllObjects order, so a path that fits several objects needs more
// ancestor names to pick another.
engine::SceneObject* FindByAncestors(engine::Engine& engine, const std::string& path) {
  const auto parts = SplitPath(path);
  if (parts.size() < 2) return nullptr;
  for (engine::SceneObject* object : engine.AllObjects()) {
    if (object->Name() == parts.back() && HasAncestors(*object, parts)) return object;
  }
  return nullptr;
}

// Looks up the whole argument as a name first and tries it as a path only if that finds nothing.
// Inactive objects are included, so "print active" can answer for a hidden one instead of failing.
engine::SceneObject& FindNamed(ScriptRunner& runner, const Args& args, const std::string& usage) {
  if (args.size() != 1) throw ScriptError("usage: " + usage);
  auto& engine = runner.Session().Engine();
  engine::SceneObject* object = engine.Find(args[0], /*includeInactive=*/true);
  if (!object) object = FindByAncestors(engine, args[0]);
  if (!object) throw ScriptError("no object named '" + args[0] + "'");
  return *object;
}

template <typename Widget>
Widget& WidgetOn(engine::SceneObject& object, const char* kind) {
  auto* widget = object.GetComponent<Widget>();
  if (!widget) throw ScriptError("'" + object.Name() + "' has no " + kind);
  return *widget;
}

}  // namespace

// Precision here means significant digits, not decimals: a float 0.1 widened to double prints as
// 0.1, and 1234567 prints as 1.23457e+06.
std::string FormatReading(double value) {
  std::ostringstream out;
  out.precision(6);
  out << value;
  return out.str();
}

// An ignored tap is printed and returns false; it doesn't stop the script. A verb other than
// "click" or "press" is handled as a release.
bool TapButton(ScriptRunner& runner, const std::string& verb, engine::Button& button, const std::string& name) {
  if (!button.IsUsable()) {
    runner.Out() << verb << ' ' << name << " ignored: " << button.UnusableReason() << "\n";
    return false;
  }
  const bool taken = verb == "click" ? button.Click() : verb == "press" ? button.Press() : button.Release();
  if (!taken) runner.Out() << verb << ' ' << name << " ignored: " << (verb == "release" ? "not pressed" : "already pressed") << "\n";
  return taken;
}

void AddWidgetCommands(ScriptRunner& runner) {
  // The lambda copies the verb, because the loop variable is gone when the script runs.
  for (const std::string verb : {"click", "press", "release"}) {
    runner.AddCommand(verb, [&runner, verb](const Args& a) {
      auto& object = FindNamed(runner, a, verb + " NAME");
      TapButton(runner, verb, WidgetOn<engine::Button>(object, "button"), a[0]);
      // Runs after an ignored tap as well, so the frame count doesn't depend on whether the button
      // reacted.
      runner.AdvanceFrames(1);  // listeners that wait a frame see the tap, as on a device
    });
  }
  runner.AddReader("text", [&runner](const Args& a) {
    return WidgetOn<engine::Text>(FindNamed(runner, a, "print text NAME"), "text").text;
  });
  runner.AddReader("slider", [&runner](const Args& a) {
    return FormatReading(WidgetOn<engine::Slider>(FindNamed(runner, a, "print slider NAME"), "slider").Value());
  });
  runner.AddReader("fill", [&runner](const Args& a) {
    return FormatReading(WidgetOn<engine::Image>(FindNamed(runner, a, "print fill NAME"), "image").FillAmount());
  });
  runner.AddReader("active", [&runner](const Args& a) {
    return Bool(FindNamed(runner, a, "print active NAME").ActiveInHierarchy());
  });
  runner.AddReader("usable", [&runner](const Args& a) {
    auto& object = FindNamed(runner, a, "print usable NAME");
    return Bool(WidgetOn<engine::Selectable>(object, "control").IsUsable());
  });
}

}  // namespace app
