#pragma once
// Reading one service's section of the settings file (`--settings FILE`): the section as a
// JSON object, and its keys one by one, where a missing key keeps the default and a
// mistyped one keeps it too, with a log line. Each service names itself in those lines.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace platform {

/// The object `section` of the settings file `file`; an empty object when the path is empty,
/// the file has no such section, or (with a log line ending "; `fallback`") it cannot be
/// read or is not JSON.
inline nlohmann::json ReadSettingsSection(const std::filesystem::path& file, const char* section,
                                          std::string_view fallback) {
  if (file.empty()) return nlohmann::json::object();
  std::ifstream in(file);
  if (!in) {
    engine::log::Warning("cannot read the settings file " + file.string() + "; " + std::string(fallback));
    return nlohmann::json::object();
  }
  const auto settings = nlohmann::json::parse(in, nullptr, false);
  if (settings.is_discarded()) {
    engine::log::Warning("the settings file " + file.string() + " is not JSON; " + std::string(fallback));
    return nlohmann::json::object();
  }
  return settings.is_object() ? settings.value(section, nlohmann::json::object()) : nlohmann::json{};
}

/// Reads `key` of `object` into `target`; a mistyped value keeps the default and logs
/// "`service` setting 'KEY' has the wrong type; using its default".
template <class T>
void ReadSetting(const nlohmann::json& object, const char* key, T& target, std::string_view service) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  try {
    target = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    engine::log::Warning(std::string(service) + " setting '" + key + "' has the wrong type; using its default");
  }
}

}  // namespace platform
