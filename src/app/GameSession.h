#pragma once
// One run of the game: the engine, the platform services it is given and the scenes.
// The window, the headless loop, the scripted runner and the bot all drive a session.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "platform/net/HttpClient.h"

namespace app {

class GameSession {
 public:
  explicit GameSession(const AppOptions& options);
  ~GameSession();

  engine::Engine& Engine() { return *engine_; }
  const AppOptions& Options() const { return options_; }
  /// Loads the first scene; call once before the first frame.
  void Boot();
  /// Advances one frame of the fixed frame duration (in a window: input, frame, picture).
  void StepFrame() {
    if (frameStep_) frameStep_();
    else StepHeadless();
  }
  /// Replaces how StepFrame advances a frame; an empty function restores the headless step.
  void SetFrameStep(std::function<void()> step) { frameStep_ = std::move(step); }
  /// Whether frames are drawn in a window (so a screenshot can be taken).
  bool HasWindow() const { return static_cast<bool>(frameStep_); }
  /// Sets how the picture on the screen is saved; an empty function when there is none.
  void SetScreenshotTaker(std::function<bool(const std::string&)> taker) { screenshotTaker_ = std::move(taker); }
  /// Saves the scene as it stands as a PNG at `path`. No game time passes, so a script
  /// with screenshot lines plays exactly as the same script without them.
  bool SaveScreenshot(const std::string& path) { return screenshotTaker_ && screenshotTaker_(path); }

 private:
  void StepHeadless();
  void ProvideServices();
  void RegisterScenes();

  AppOptions options_;
  // Declared before the engine so that it outlives every service that sends through it.
  std::unique_ptr<platform::HttpClient> http_;
  std::unique_ptr<engine::Engine> engine_;
  std::function<void()> frameStep_;
  std::function<bool(const std::string&)> screenshotTaker_;
};

}  // namespace app
