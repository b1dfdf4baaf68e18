#pragma once
// Looks shared by the race screens: the coin and the plain secondary button.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiFactory.h"

namespace engine {
class Engine;
class Image;
class Transform;
}  // namespace engine

namespace game {

/// The game's gold.
inline const engine::Vec4 kCoinGold{0.98f, 0.8f, 0.15f, 1.f};
/// A light button with dark text: a choice that works but is not the one on offer.
inline const engine::Vec4 kSecondaryButton{0.86f, 0.88f, 0.92f, 0.96f};

/// A round gold coin with a darker rim.
engine::Image& CoinImage(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                         const engine::UiLayout& layout);

}  // namespace game
