#include "game/scenes/GameScenes.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/scenes/ContentLocator.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GamePlayScene.h"

namespace game {

void RegisterScenes(engine::Engine& engine) {
  // Content is read once, before the first frame: a broken file stops the start here with
  // a message naming it, instead of failing in the middle of a scene load.
  const auto dir = ContentLocator::Find();
  auto content = std::make_shared<const GameContent>(GameContent::Load(dir));
  engine::log::Info("content from " + dir.string());
  engine.scenes.RegisterBuilder("Splash", [content](engine::Engine& e) { GamePlayScene::BuildSplash(e, *content); });
  engine.scenes.RegisterBuilder("GamePlay", [content](engine::Engine& e) { GamePlayScene::Build(e, *content); });
}

}  // namespace game
