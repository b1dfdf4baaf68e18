#pragma once
// The settings file (`--settings FILE`): one JSON object whose sections belong to the
// services they configure ("analytics", "remoteConfig", ...). The app reads what it wires.
#include <string>

#include <nlohmann/json.hpp>

namespace app {

/// The object `section` of the settings file; null when there is no file or no such
/// section, or the file cannot be read or the section is not an object (with a log line).
nlohmann::json SettingsSection(const std::string& settingsFile, const std::string& section);

/// The remote-configuration URL of the settings file ("remoteConfig": {"url": ...}); empty
/// when there is no file, no such key, or the file cannot be read (with a log line).
std::string RemoteConfigUrlFromSettings(const std::string& settingsFile);

}  // namespace app
