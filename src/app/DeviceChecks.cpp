#include "app/DeviceChecks.h"

#include <chrono>

#include "app/AppOptions.h"
#include "app/SettingsFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {
namespace {

using Json = nlohmann::json;

// Reads `section.key` into `value` when it holds the right kind of value; a wrong kind is
// named in a log line and the default stays.
template <class T>
void Read(const Json& section, const char* sectionName, const char* key, T& value) {
  const auto found = section.find(key);
  if (found == section.end()) return;
  try {
    value = found->get<T>();
  } catch (const Json::exception&) {
    engine::log::Warning(std::string("settings: ") + sectionName + "." + key + " has the wrong type; ignored");
  }
}

void ReadMilliseconds(const Json& section, const char* sectionName, const char* key, std::chrono::milliseconds& value) {
  long long ms = value.count();
  Read(section, sectionName, key, ms);
  if (ms > 0) value = std::chrono::milliseconds{ms};
  else engine::log::Warning(std::string("settings: ") + sectionName + "." + key + " must be above 0; ignored");
}

std::optional<platform::ConnectivitySettings> ReadConnectivity(const Json& section) {
  if (section.is_null()) return std::nullopt;
  platform::ConnectivitySettings settings;
  Read(section, "connectivity", "url", settings.url);
  if (settings.url.empty()) return std::nullopt;
  Read(section, "connectivity", "expectedStatus", settings.expectedStatus);
  Read(section, "connectivity", "expectedBody", settings.expectedBody);
  ReadMilliseconds(section, "connectivity", "timeoutMs", settings.timeout);
  ReadMilliseconds(section, "connectivity", "intervalMs", settings.interval);
  return settings;
}

platform::ReviewSettings ReadReview(const Json& section) {
  platform::ReviewSettings settings;
  if (section.is_null()) return settings;
  Read(section, "review", "requestSucceeds", settings.requestSucceeds);
  Read(section, "review", "launchSucceeds", settings.launchSucceeds);
  double latencyMs = settings.latencySeconds * 1000.0;
  Read(section, "review", "latencyMs", latencyMs);
  if (latencyMs >= 0.0) settings.latencySeconds = latencyMs / 1000.0;
  return settings;
}

}  // namespace

DeviceCheckSettings ReadDeviceCheckSettings(const std::string& settingsFile) {
  return {.connectivity = ReadConnectivity(SettingsSection(settingsFile, "connectivity")),
          .review = ReadReview(SettingsSection(settingsFile, "review"))};
}

void ProvideDeviceChecks(engine::Engine& engine, platform::HttpClient& http, const AppOptions& options) {
  DeviceCheckSettings settings = ReadDeviceCheckSettings(options.settingsFile);
  if (!settings.connectivity && !options.headless) {
    platform::ConnectivitySettings defaults;
    defaults.url = kDefaultConnectivityUrl;
    settings.connectivity = defaults;
  }
  if (settings.connectivity) {
    engine.services.Own<platform::ConnectivityChecker>(
        std::make_unique<platform::HttpConnectivityChecker>(*settings.connectivity, http, engine.mainThread));
  } else {
    engine.services.Own<platform::ConnectivityChecker>(std::make_unique<platform::AssumedConnectivity>(engine.mainThread));
  }
  engine.services.Own<platform::ReviewService>(std::make_unique<platform::SimulatedReviewService>(engine, settings.review));
}

}  // namespace app
