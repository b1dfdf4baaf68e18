#pragma once
// Builds the mode panel (forest, city, desert, each with its mark), the settings panel
// (sound and vibration switches, save and close, the "MEMORY" diagnostics button and the
// rewarded-video test counter with its two network controls) and the counter's
// CurrencyManager, which stays active so a test reward is counted with the panel shut.
namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class GameManager;
class Setting;

class ModeSettingsBuilder {
 public:
  /// The mode panel as `manager.hud.modePanel`.
  static void BuildModePanel(engine::Engine& engine, GameManager& manager, engine::Transform& canvas);
  /// The settings panel as `manager.hud.settingPanel`, with the test counter.
  static Setting& BuildSettingPanel(engine::Engine& engine, GameManager& manager, engine::Transform& canvas);

 private:
  static void BuildSwitchRow(engine::Engine& engine, Setting& settings, engine::Transform& panel, bool sound);
  static void BuildTestCounter(engine::Engine& engine, engine::Transform& panel, engine::Transform& canvas);
};

}  // namespace game
