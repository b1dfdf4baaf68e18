#pragma once
// The race screen: mission caption, coin count, the race pedal (a held button, also on
// Space and the Up arrow), reset, settings, garage and mode buttons, the earnings meter,
// the two progress bars of bonus missions, the bonus-mission banner, the bomb button, and
// the panels and result screens that later screens fill. Every element is named after the
// mission controller's field that references it.
#include "game/scenes/CarContent.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class GameManager;
class VehicleStandardInput;

class HudBuilder {
 public:
  /// Builds the HUD and the panels and sets the manager's references to them.
  static void Build(engine::Engine& engine, GameManager& manager, VehicleStandardInput& pedal,
                    const SceneTuning& tuning);

 private:
  static void BuildTopBar(engine::Engine& engine, GameManager& manager, engine::Transform& hud);
  static void BuildButtons(engine::Engine& engine, GameManager& manager, VehicleStandardInput& pedal,
                           engine::Transform& hud);
  static void BuildBars(engine::Engine& engine, GameManager& manager, engine::Transform& hud, const SceneTuning& tuning);
  static void BuildPanels(engine::Engine& engine, GameManager& manager);
  static engine::SceneObject& Panel(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                                    const std::string& title, bool closable = true);
};

}  // namespace game
