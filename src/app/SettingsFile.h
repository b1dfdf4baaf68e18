#pragma once
// The settings file (`--settings FILE`): one JSON object whose sections belong to the
// services they configure ("analytics", "remoteConfig", ...). The app reads what it wires.
#include <string>

namespace app {

/// The remote-configuration URL of the settings file ("remoteConfig": {"url": ...}); empty
/// when there is no file, no such key, or the file cannot be read (with a log line).
std::string RemoteConfigUrlFromSettings(const std::string& settingsFile);

}  // namespace app
