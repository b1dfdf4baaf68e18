#pragma once
// The memory gate in front of every ad request: ads are asked for only on a device with
// enough total memory and enough memory free right now, so a struggling phone is not
// pushed over by a video ad. The thresholds come from the remote configuration.
#include "engine/core/Behaviour.h"

namespace game {

class DeviceRamCheck : public engine::Behaviour {
 public:
  static inline DeviceRamCheck* Instance = nullptr;

  float deviceMemNeeded = 0;    ///< MB of total memory a device needs for ads
  float No_Ads_Threshold = 0;   ///< MB that must be free for ads
  float totalMemoryMB = 0;      ///< last reading
  float availableMemoryMB = 0;  ///< last reading
  bool Ram_Ok = false;          ///< result of the last check

  void Awake() override;
  void OnDestroy() override;

  /// Takes a fresh reading of the device (keeping the last one where none can be had),
  /// then decides Ram_Ok.
  void Native_RAM_Check();
  /// Decides Ram_Ok on the stored readings.
  void RamCheck();
};

}  // namespace game
