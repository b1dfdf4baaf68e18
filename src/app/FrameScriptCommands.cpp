// The `frame` reading: what the current frame costs, so a script shows a regression
// without a profiler.
#include <stdexcept>

#include "app/FrameFigures.h"
#include "app/GameSession.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"

namespace app {

void AddFrameCommands(ScriptRunner& runner) {
  runner.AddReader("frame", [&runner](const ScriptRunner::Args& args) -> std::string {
    if (args.size() > 1) throw ScriptError("usage: print frame [FIELD]");
    const FrameFigures figures = ReadFrame(runner.Session().Engine());
    if (args.empty()) return Describe(figures);
    try {
      return FormatReading(FigureNamed(figures, args[0]));
    } catch (const std::out_of_range&) {
      throw ScriptError("print frame: no reading '" + args[0] + "' (draws, triangles, bodies, awake, pairs, step)");
    }
  });
}

}  // namespace app
