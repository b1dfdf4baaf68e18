#pragma once
// Start-time marks for measurements: one line when the first frame of the splash has been
// put on screen and one when the first frame with a laid-out mission has, so a parent
// process can time both from the moment it started the game.
#include <ostream>

namespace app {

class StartMarks {
 public:
  explicit StartMarks(std::ostream& out) : out_(out) {}
  /// Call after each frame is on screen; true once both marks are printed.
  bool AfterFrameShown();

 private:
  std::ostream& out_;
  bool splashShown_ = false;
};

}  // namespace app
