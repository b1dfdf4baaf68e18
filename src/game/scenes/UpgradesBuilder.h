#pragma once
// Builds the upgrade offer shown before the first press of the pedal: engine, handling
// and brakes side by side, each a button with its level ("n/4"), a bar in quarters and the
// badge that says how the next step is paid (coins, a free video, or already at the top).
// It sits between the car and the pedal, so neither is covered.
namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class GameManager;
class Upgrades;

class UpgradesBuilder {
 public:
  /// The offer as `manager.hud.upgradePanel`, hidden until the mission controller shows it.
  static Upgrades& Build(engine::Engine& engine, GameManager& manager, engine::Transform& canvas);

 private:
  static void BuildKind(engine::Engine& engine, Upgrades& screen, engine::Transform& panel, int kind);
};

}  // namespace game
