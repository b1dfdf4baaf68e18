#pragma once
// The settings panel: sound and vibration switches. A sound change is heard at once;
// both switches are stored only on save, and closing without saving puts the stored
// volumes back. The memory diagnostics are reached from here too.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "game/mission/SettingsPanel.h"

namespace engine {
class Image;
}

namespace game {

class DataManager;

class Setting : public engine::Behaviour, public SettingsPanel {
 public:
  engine::Image* soundStat = nullptr;
  engine::Image* vibrationStat = nullptr;
  engine::Sprite on;
  engine::Sprite off;
  int sound_status = 0;
  int vibration_status = 0;
  DataManager* _dataManager = nullptr;
  /// What the "MEMORY" button opens (the device memory panel); the button does nothing
  /// while it is unset.
  std::function<void()> openMemoryPanel;

  /// Loads the stored switches into the panel.
  void SettingStatus();
  /// Opening the panel from the mission: the mission's store when the panel has none, then SettingStatus.
  void ShowStoredSwitches(DataManager* data) override;
  /// Toggles the pending sound value and applies the volumes at once.
  void SetSound();
  /// Toggles the pending vibration value.
  void SetVibration();
  /// Stores both values and closes.
  void SaveSettings();
  /// Closes and restores the stored sound volumes.
  void CloseSettings();
  /// The "MEMORY" button.
  void OpenMemoryPanel();

 private:
  void ShowSwitch(engine::Image* image, int status);
  static int Toggled(int status);
};

}  // namespace game
