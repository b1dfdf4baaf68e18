#pragma once
// One run of the game: the engine, the platform services it is given and the scenes.
// The window, the headless loop, the scripted runner and the bot all drive a session.
#include <memory>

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
  /// Advances one frame of the fixed headless duration.
  void StepFrame() { engine_->Tick(options_.frameDt); }

 private:
  void ProvideServices();
  void RegisterScenes();

  AppOptions options_;
  // Declared before the engine so that it outlives every service that sends through it.
  std::unique_ptr<platform::HttpClient> http_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace app
