#pragma once
// A button the bot presses every frame, found by path once and then kept by a weak handle:
// looking it up by path twice a frame cost the bot a twentieth of a headless run. A reload
// destroys the old button, and the next ask finds the new one.
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace app {

class KeptButton {
 public:
  explicit KeptButton(std::string path) : path_(std::move(path)) {}
  /// The button at the path (the kept one while it lives), or null when there is none.
  engine::Button* Get(const engine::Engine& engine);

 private:
  std::string path_;
  engine::WeakRef<engine::Button> button_;
};

}  // namespace app
