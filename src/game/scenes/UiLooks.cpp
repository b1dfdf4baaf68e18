/*
 * Makes the coin picture by creating a UI image in the shared gold and then switching its sprite
 * to the coin icon.
 */
#include "game/scenes/UiLooks.h"

#include "engine/ui/Image.h"

namespace game {

engine::Image& CoinImage(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                         const engine::UiLayout& layout) {
  engine::Image& coin = engine::CreateImage(engine, name, parent, layout, kCoinGold);
  coin.sprite.name = "coin";
  coin.sprite.shape = engine::SpriteShape::Icon;
  coin.sprite.icon = "coin";
  return coin;
}

}  // namespace game
