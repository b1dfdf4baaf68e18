#include "app/ConsentSettingsFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace app {
namespace {

void ReadText(const nlohmann::json& section, const char* key, std::string& into, const char* sectionName = "consent") {
  const auto value = section.find(key);
  if (value == section.end()) return;
  if (!value->is_string()) {
    engine::log::Warning(std::string("settings: ") + sectionName + "." + key + " must be a text; ignored");
    return;
  }
  into = value->get<std::string>();
}

}  // namespace

platform::ConsentSettings ConsentSettingsFromFile(const std::string& settingsFile) {
  // Without settings the desktop build is a player outside the regions that need a form.
  platform::ConsentSettings settings{.region = "other"};
  if (settingsFile.empty()) return settings;
  std::ifstream in(settingsFile);
  const auto json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!in || json.is_discarded() || !json.is_object()) return settings;  // the remote-config reader says why
  // The ad networks' section may say where the player is too; the consent section's own
  // region wins.
  if (const auto ads = json.find("ads"); ads != json.end() && ads->is_object()) {
    if (const auto region = ads->find("region"); region != ads->end() && region->is_string()) {
      settings.region = region->get<std::string>();
    }
  }
  // The ad networks' section may say where the player is; the consent section's own word wins.
  if (const auto ads = json.find("ads"); ads != json.end() && ads->is_object()) ReadText(*ads, "region", settings.region, "ads");
  const auto section = json.find("consent");
  if (section == json.end()) return settings;
  if (!section->is_object()) {
    engine::log::Warning("settings: consent must be an object; ignored");
    return settings;
  }
  ReadText(*section, "region", settings.region);
  ReadText(*section, "updateError", settings.updateError);
  ReadText(*section, "loadError", settings.loadError);
  ReadText(*section, "showError", settings.showError);
  return settings;
}

}  // namespace app
