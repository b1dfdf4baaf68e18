#pragma once
// The persistent store's keys, named once: the progress store reads and writes them by
// these names, and the scripting guide's table of keys is printed from Guide(), so the
// two cannot drift apart.
#include <string_view>
#include <vector>

namespace game::StoreKeys {

inline constexpr const char* kCash = "Cash";
inline constexpr const char* kFirstTime = "FirstTimeInGame";
inline constexpr const char* kSelectedCar = "SelectedCar";
inline constexpr const char* kVehicleCounter = "vehicleCounter";
inline constexpr const char* kModeNo = "ModeNo";
inline constexpr const char* kLevelNo = "CurrentLevelNo";
inline constexpr const char* kMissionToShow = "MissionNoToShow";
inline constexpr const char* kSounds = "Sounds";
inline constexpr const char* kVibrations = "Vibrations";
/// Per-car keys: the prefix followed by the car index in decimal ("Car0", "EngineCarNo12").
inline constexpr const char* kCarPrefix = "Car";
inline constexpr const char* kEnginePrefix = "EngineCarNo";
inline constexpr const char* kHandlingPrefix = "HandlingCarNo";
inline constexpr const char* kBrakePrefix = "BrakeCarNo";
/// Read only: set by a purchase outside the game.
inline constexpr const char* kRemoveAds = "RemoveAds";

struct KeyGuide {
  std::string_view key;      ///< the key, or "Prefix<i>" for a per-car key
  std::string_view meaning;  ///< what the number counts, for people writing scripts
};

/// Every key the game keeps, in the order a reader meets them.
const std::vector<KeyGuide>& Guide();

}  // namespace game::StoreKeys
