#include "platform/device/Toast.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform {

void Toast::Show(std::string_view message, float seconds) {
  message_ = std::string(message);
  // Real time, not game time: a notice over a paused game (time scale 0) must still go.
  until_ = engine_.time.unscaledTime + std::max(0.f, seconds);
  engine::log::Info("toast: " + message_);
}

std::string Toast::Message() const { return engine_.time.unscaledTime < until_ ? message_ : std::string(); }

}  // namespace platform
