#include "game/ads/DeviceRamCheck.h"

#include "engine/core/Engine.h"
#include "platform/device/MemoryInfo.h"

namespace game {

void DeviceRamCheck::Awake() {
  if (!Instance) Instance = this;
}

void DeviceRamCheck::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void DeviceRamCheck::Native_RAM_Check() {
  // Without a memory service (a device that cannot tell) the readings the scene gave stand.
  if (const auto* memory = engine().services.Get<platform::MemoryInfo>()) {
    if (const auto reading = memory->Read()) {
      totalMemoryMB = reading->totalMB;
      availableMemoryMB = reading->availableMB;
    }
  }
  RamCheck();
}

void DeviceRamCheck::RamCheck() { Ram_Ok = totalMemoryMB >= deviceMemNeeded && availableMemoryMB >= No_Ads_Threshold; }

}  // namespace game
