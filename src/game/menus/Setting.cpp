/*
 * Edits pending copies of the two switches, apart from the stored values. Opening the panel loads
 * the copies, a toggle changes only them, and saving writes them back. Sound is also applied while
 * pending, so closing has to undo that.
 */
#include "game/menus/Setting.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameManager.h"

namespace game {

void Setting::ShowSwitch(engine::Image* image, int status) {
  // Only 1 and 0 have a look; any other stored value leaves the switch as it is.
  if (!image) return;
  if (status == 1) image->sprite = on;
  else if (status == 0) image->sprite = off;
}

// Values other than 0 and 1 pass through unchanged, so pressing such a switch alters neither the
// value nor its look.
int Setting::Toggled(int status) {
  if (status == 1) return 0;
  if (status == 0) return 1;
  return status;
}

void Setting::SettingStatus() {
  if (!_dataManager) return;
  sound_status = _dataManager->_sounds;
  vibration_status = _dataManager->_vibrations;
  ShowSwitch(soundStat, sound_status);
  ShowSwitch(vibrationStat, vibration_status);
}

void Setting::ShowStoredSwitches(DataManager* data) {
  // A store already set on the panel wins over the one passed in.
  if (!_dataManager) _dataManager = data;
  SettingStatus();
}

void Setting::SetSound() {
  sound_status = Toggled(sound_status);
  ShowSwitch(soundStat, sound_status);
  if (GameManager::instance) GameManager::instance->CheckSettingForSounds(sound_status);
}

void Setting::SetVibration() {
  vibration_status = Toggled(vibration_status);
  ShowSwitch(vibrationStat, vibration_status);
}

void Setting::SaveSettings() {
  if (_dataManager) {
    _dataManager->SetSounds(sound_status);
    _dataManager->SetVibration(vibration_status);
  }
  gameObject.SetActive(false);
}

void Setting::CloseSettings() {
  gameObject.SetActive(false);
  // SetSound may have applied a value that was not saved, so the stored one is applied again.
  if (GameManager::instance && _dataManager) GameManager::instance->CheckSettingForSounds(_dataManager->_sounds);
}

void Setting::OpenMemoryPanel() {
  // Calling an empty std::function throws, hence the test.
  if (openMemoryPanel) openMemoryPanel();
}

}  // namespace game
