#include "app/GameSession.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "game/scenes/GameScenes.h"
#include "platform/store/DefaultDataDir.h"
#include "platform/store/SqliteStore.h"

namespace app {

GameSession::GameSession(const AppOptions& options)
    : options_(options), engine_(std::make_unique<engine::Engine>(options.seed)) {
  ProvideServices();
  RegisterScenes();
}

GameSession::~GameSession() = default;

void GameSession::ProvideServices() {
  const std::filesystem::path dataDir =
      options_.dataDir.empty() ? platform::DefaultDataDir() : std::filesystem::path(options_.dataDir);
  engine_->services.Own<platform::PersistentStore>(platform::SqliteStore::Open(dataDir));
}

void GameSession::RegisterScenes() {
  game::RegisterScenes(*engine_);
  // A game without a splash still boots, onto an empty scene.
  if (!engine_->scenes.HasScene("Splash")) engine_->scenes.RegisterBuilder("Splash", [](engine::Engine&) {});
}

void GameSession::Boot() { engine_->LoadSceneImmediate("Splash"); }

}  // namespace app
