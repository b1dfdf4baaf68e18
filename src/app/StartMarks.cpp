/*
 * Prints the start-time marks and flushes each one at once, so a parent process can time it.
 */
#include "app/StartMarks.h"

#include "game/scenes/SplashBoot.h"

namespace app {

bool StartMarks::AfterFrameShown() {
  if (!splashShown_) {
    splashShown_ = true;
    out_ << "start-mark first-splash-frame" << std::endl;
  }
  // A mission already laid out on the first call prints both marks in that call.
  if (!game::FirstMissionLaidOut()) return false;
  out_ << "start-mark first-playable-frame" << std::endl;
  return true;
}

}  // namespace app
