#include "app/DeviceChecks.h"

#include <chrono>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoopTasks.h"
#include "platform/net/MainLoopConnectivityChecker.h"
#include "platform/settings/SettingsSection.h"
#ifdef __EMSCRIPTEN__
#include "platform/net/BrowserConnectivityChecker.h"
#endif

namespace app {
namespace {

using Json = nlohmann::json;

void ReadMilliseconds(const Json& section, const char* sectionName, const char* key, std::chrono::milliseconds& value) {
  long long ms = value.count();
  platform::ReadSetting(section, key, ms, sectionName);
  if (ms > 0) value = std::chrono::milliseconds{ms};
  else engine::log::Warning(std::string("settings: ") + sectionName + "." + key + " must be above 0; ignored");
}

std::optional<platform::ConnectivitySettings> ReadConnectivity(const Json& section) {
  platform::ConnectivitySettings settings;
  platform::ReadSetting(section, "url", settings.url, "connectivity");
  if (settings.url.empty()) return std::nullopt;
  platform::ReadSetting(section, "expectedStatus", settings.expectedStatus, "connectivity");
  platform::ReadSetting(section, "expectedBody", settings.expectedBody, "connectivity");
  ReadMilliseconds(section, "connectivity", "timeoutMs", settings.timeout);
  ReadMilliseconds(section, "connectivity", "intervalMs", settings.interval);
  return settings;
}

platform::ReviewSettings ReadReview(const Json& section) {
  platform::ReviewSettings settings;
  platform::ReadSetting(section, "requestSucceeds", settings.requestSucceeds, "review");
  platform::ReadSetting(section, "launchSucceeds", settings.launchSucceeds, "review");
  double latencyMs = settings.latencySeconds * 1000.0;
  platform::ReadSetting(section, "latencyMs", latencyMs, "review");
  if (latencyMs >= 0.0) settings.latencySeconds = latencyMs / 1000.0;
  return settings;
}

// The page has no worker threads and checks through the browser's fetch; a native build
// without threads checks from the frame loop the same way. Natively the settings always
// name the URL, and the machine counts as online (nothing like the page's flag to read).
std::unique_ptr<platform::ConnectivityChecker> CheckingConnectivity(const platform::ConnectivitySettings& settings,
                                                                    platform::HttpClient& http, engine::Engine& engine) {
#ifdef __EMSCRIPTEN__
  return platform::MakeBrowserConnectivityChecker(settings, http, engine.mainThread);
#else
  if constexpr (!engine::kBuildHasThreads) {
    return std::make_unique<platform::MainLoopConnectivityChecker>(
        settings, http, engine.mainThread, platform::HostNetwork{.online = [] { return true; }, .ownAddress = {}});
  }
  return std::make_unique<platform::HttpConnectivityChecker>(settings, http, engine.mainThread);
#endif
}

}  // namespace

DeviceCheckSettings ReadDeviceCheckSettings(const std::string& settingsFile) {
  const auto connectivity = platform::ReadSettingsSection(settingsFile, "connectivity", "no connectivity settings");
  const auto review = platform::ReadSettingsSection(settingsFile, "review", "the review service uses its defaults");
  return {.connectivity = connectivity.is_object() ? ReadConnectivity(connectivity) : std::nullopt,
          .review = review.is_object() ? ReadReview(review) : platform::ReviewSettings{}};
}

void ProvideDeviceChecks(engine::Engine& engine, platform::HttpClient& http, const AppOptions& options) {
  DeviceCheckSettings settings = ReadDeviceCheckSettings(options.settingsFile);
  // Scripts and the bot read the same in a window as headless, so only a player's own
  // window run asks the network by default.
  const bool playerAtTheWindow = !options.headless && options.script.empty() && !options.autoplay;
  if (!settings.connectivity && playerAtTheWindow) {
    platform::ConnectivitySettings defaults;
#ifndef __EMSCRIPTEN__
    defaults.url = kDefaultConnectivityUrl;  // the page checks its own address instead
#endif
    settings.connectivity = defaults;
  }
  if (settings.connectivity) {
    engine.services.Own<platform::ConnectivityChecker>(CheckingConnectivity(*settings.connectivity, http, engine));
  } else {
    engine.services.Own<platform::ConnectivityChecker>(std::make_unique<platform::AssumedConnectivity>(engine.mainThread));
  }
  engine.services.Own<platform::ReviewService>(std::make_unique<platform::SimulatedReviewService>(engine.serviceClock, settings.review));
}

}  // namespace app
