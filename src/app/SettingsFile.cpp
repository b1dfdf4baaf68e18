/*
 * Takes the remote-configuration URL out of the settings file and turns a missing or malformed
 * entry into an empty string.
 */
#include "app/SettingsFile.h"

#include "engine/core/Log.h"
#include "platform/settings/SettingsSection.h"

namespace app {

std::string RemoteConfigUrlFromSettings(const std::string& settingsFile) {
  const auto section =
      platform::ReadSettingsSection(settingsFile, "remoteConfig", "no remote configuration URL from it");
  // A section written as {} ends here too, without the warning below.
  if (section.is_object() && section.empty()) return {};  // no such section
  if (!section.is_object() || !section.contains("url") || !section["url"].is_string()) {
    engine::log::Warning("settings: remoteConfig.url in '" + settingsFile + "' must be a text; ignored");
    return {};
  }
  return section["url"].get<std::string>();
}

}  // namespace app
