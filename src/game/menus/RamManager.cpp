/*
 * Fills a panel with four memory figures some time after it is shown. Enabling it starts a routine
 * that waits and then has DeviceRamCheck take a reading, whose fields go into the texts; without
 * that object the texts keep what they had.
 */
#include "game/menus/RamManager.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/ads/DeviceRamCheck.h"

namespace game {

namespace {

// The number as a person reads it: no exponent, no trailing zeros ("2900", "712.5").
std::string Megabytes(float value) {
  char buffer[64];
  // std::to_chars writes no terminating zero, so the string is built from the range up to end.
  // 712.5 gives "712.5", where the std::to_string fallback would give "712.500000".
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

void Show(engine::Text* text, const std::string& caption, float megabytes) {
  if (text) text->text = caption + Megabytes(megabytes) + " MB";
}

}  // namespace

void RamManager::OnEnable() { StartRoutine("ReadAfterDelay", ReadAfterDelay()); }

engine::Routine RamManager::ReadAfterDelay() {
  co_await engine::Seconds{kReadingDelaySeconds};
  ShowReadings();
}

void RamManager::ShowReadings() {
  DeviceRamCheck* check = DeviceRamCheck::Instance;
  if (!check) {
    engine::log::Warning("memory panel: no DeviceRamCheck in this run; nothing to show");
    return;
  }
  // Runs before the fields below are read, so whatever it updates is what the panel shows.
  check->Native_RAM_Check();
  Show(TotalRAM, "Total RAM: ", check->totalMemoryMB);
  Show(AvailableRAM, "Available RAM: ", check->availableMemoryMB);
  Show(RAMNeeded, "RAM Needed: ", check->deviceMemNeeded);
  Show(RAMThreshold, "Min RAM For Ads: ", check->No_Ads_Threshold);
}

bool RamManager::ShowPanel(engine::Engine& engine) {
  // ClosePanel deactivates the object, so a search that left out inactive ones would miss a closed
  // panel.
  RamManager* panel = engine.FindObjectOfType<RamManager>(/*includeInactive=*/true);
  if (!panel) return false;
  panel->gameObject.SetActive(true);
  return true;
}

void RamManager::ClosePanel() { gameObject.SetActive(false); }

}  // namespace game
