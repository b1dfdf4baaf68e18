#pragma once
// The settings panel as the mission controller opens it. The panel lives with the menus,
// which stand above the mission; the controller only hands it the progress store and asks
// it to show the stored switches, through this.
namespace game {

class DataManager;

class SettingsPanel {
 public:
  /// Takes `data` as the panel's progress store when it has none, then shows the stored switches.
  virtual void ShowStoredSwitches(DataManager* data) = 0;

 protected:
  ~SettingsPanel() = default;
};

}  // namespace game
