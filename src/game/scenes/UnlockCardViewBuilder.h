#pragma once
// Puts the earned car itself on the result screens' unlock cards: each car gets a small
// display stand of its own (a turning model mirrored from the player car) and every card
// of that car, partly or fully filled, on the win and the failure screen, shows it through
// a model window laid over the card's fill. The fill stays what the percentage reads from;
// the car turns in front of it.
namespace engine {
class Engine;
}  // namespace engine

namespace game {

class GameManager;

class UnlockCardViewBuilder {
 public:
  /// Call once the player cars and both result screens are built.
  static void Build(engine::Engine& engine, GameManager& manager);
};

}  // namespace game
