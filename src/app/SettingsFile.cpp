#include "app/SettingsFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace app {

std::string RemoteConfigUrlFromSettings(const std::string& settingsFile) {
  if (settingsFile.empty()) return {};
  std::ifstream in(settingsFile);
  if (!in) {
    engine::log::Warning("settings: cannot read '" + settingsFile + "'; no remote configuration URL from it");
    return {};
  }
  const auto settings = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (settings.is_discarded() || !settings.is_object()) {
    engine::log::Warning("settings: '" + settingsFile + "' is not a JSON object; no remote configuration URL from it");
    return {};
  }
  const auto section = settings.find("remoteConfig");
  if (section == settings.end()) return {};
  const auto url = section->is_object() ? section->find("url") : section->end();
  if (!section->is_object() || url == section->end() || !url->is_string()) {
    engine::log::Warning("settings: remoteConfig.url in '" + settingsFile + "' must be a text; ignored");
    return {};
  }
  return url->get<std::string>();
}

}  // namespace app
