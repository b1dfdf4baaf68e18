#pragma once
// A short notice over the game ("No internet connection"), shown for about two seconds
// like a phone's toast. It keeps the message and its deadline on the engine's real-time
// clock; the window build's renderer draws Message(), headless runs can read it back.
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace platform {

class Toast {
 public:
  static constexpr float kDefaultSeconds = 2.f;

  explicit Toast(const engine::Engine& engine) : engine_(engine) {}

  /// Shows `message` for `seconds` of real time, replacing any notice still up.
  void Show(std::string_view message, float seconds = kDefaultSeconds);
  /// The notice on screen now, or empty once its time is up.
  std::string Message() const;
  bool Visible() const { return !Message().empty(); }

 private:
  const engine::Engine& engine_;
  std::string message_;
  double until_ = 0.0;
};

}  // namespace platform
