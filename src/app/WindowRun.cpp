#include "app/WindowRun.h"

#include "app/GameSession.h"
#include "engine/core/Log.h"

namespace app {

int RunWindow(GameSession& session) {
  // Until the window backend is in, a window run plays the headless frames.
  engine::log::Warning("window mode is not available in this build: running headless");
  session.Boot();
  const long frames = session.Options().frames.value_or(600);
  for (long frame = 0; frame < frames; ++frame) session.StepFrame();
  return 0;
}

}  // namespace app
