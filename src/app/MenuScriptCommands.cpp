// The finger drag for scripts: the garage's car list is moved by dragging it sideways and
// snaps onto a card when the finger lifts, so QA drags it the way a thumb does.
#include <ostream>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

using Args = ScriptRunner::Args;

// A finger of its own, so a scripted drag never mixes with a mouse or a real touch.
constexpr int kScriptFinger = 90;
constexpr int kDragFrames = 12;

}  // namespace

void AddMenuCommands(ScriptRunner& runner) {
  runner.AddCommand("drag", [&runner](const Args& a) {
    if (a.size() != 2) throw ScriptError("usage: drag NAME PIXELS");
    engine::Engine& engine = runner.Session().Engine();
    engine::SceneObject* object = engine.Find(a[0], /*includeInactive=*/true);
    if (!object) throw ScriptError("no object named '" + a[0] + "'");
    const auto pixels = static_cast<float>(ScriptRunner::ParseNumber(a[1], "drag distance"));
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect || !object->ActiveInHierarchy()) {
      runner.Out() << "drag " << a[0] << " ignored: inactive\n";
      runner.AdvanceFrames(1);
      return;
    }
    engine::UiSystem& ui = engine::Ui(engine);
    const engine::UiRect r = rect->ScreenRect();
    const engine::Vec2 from(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    ui.PointerDown(kScriptFinger, from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
      ui.PointerMove(kScriptFinger, from + engine::Vec2(pixels * static_cast<float>(frame) / kDragFrames, 0.f));
      runner.AdvanceFrames(1);
    }
    ui.PointerUp(kScriptFinger, from + engine::Vec2(pixels, 0.f));
    runner.Out() << "dragged " << a[0] << " " << FormatReading(pixels) << "\n";
    runner.AdvanceFrames(1);
  });
}

}  // namespace app
