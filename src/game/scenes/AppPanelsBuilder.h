#pragma once
// The panels that belong to the whole run rather than to one scene: no internet, rate us
// and the memory diagnostics. They are built once with the splash, survive every scene
// load and draw above the game's own screens.
namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class AppPanelsBuilder {
 public:
  /// Builds the panels (all hidden) with NetCheckerUser, RateUsController and RamManager;
  /// does nothing when they exist already.
  static void Build(engine::Engine& engine);

 private:
  static void BuildNoInternet(engine::Engine& engine, engine::Transform& root);
  static void BuildRateUs(engine::Engine& engine, engine::Transform& root);
  static void BuildRamPanel(engine::Engine& engine, engine::Transform& root);
};

}  // namespace game
