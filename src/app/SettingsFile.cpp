#include "app/SettingsFile.h"

#include <fstream>

#include "engine/core/Log.h"

namespace app {

nlohmann::json SettingsSection(const std::string& settingsFile, const std::string& section) {
  if (settingsFile.empty()) return nullptr;
  std::ifstream in(settingsFile);
  if (!in) {
    engine::log::Warning("settings: cannot read '" + settingsFile + "'; no " + section + " settings from it");
    return nullptr;
  }
  auto settings = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (settings.is_discarded() || !settings.is_object()) {
    engine::log::Warning("settings: '" + settingsFile + "' is not a JSON object; no " + section + " settings from it");
    return nullptr;
  }
  const auto found = settings.find(section);
  if (found == settings.end()) return nullptr;
  if (!found->is_object()) {
    engine::log::Warning("settings: " + section + " in '" + settingsFile + "' must be an object; ignored");
    return nullptr;
  }
  return std::move(*found);
}

std::string RemoteConfigUrlFromSettings(const std::string& settingsFile) {
  const auto section = SettingsSection(settingsFile, "remoteConfig");
  if (section.is_null()) return {};
  const auto url = section.find("url");
  if (url == section.end() || !url->is_string()) {
    engine::log::Warning("settings: remoteConfig.url in '" + settingsFile + "' must be a text; ignored");
    return {};
  }
  return url->get<std::string>();
}

}  // namespace app
