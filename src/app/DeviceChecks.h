#pragma once
// The device checks of a run, wired from the settings file: the connectivity check and the
// in-app review service.
//
//   "connectivity": {"url": "https://…/generate_204", "expectedStatus": 204,
//                    "expectedBody": "", "timeoutMs": 3000, "intervalMs": 5000}
//   "review": {"requestSucceeds": true, "launchSucceeds": true, "latencyMs": 500}
#include <optional>
#include <string>

#include "platform/device/SimulatedReviewService.h"
#include "platform/net/HttpConnectivityChecker.h"

namespace engine {
class Engine;
}
namespace platform {
class HttpClient;
}

namespace app {

struct AppOptions;

/// Where a window run checks its connection when the settings name no URL.
inline constexpr const char* kDefaultConnectivityUrl = "https://connectivitycheck.gstatic.com/generate_204";

struct DeviceCheckSettings {
  /// The check, when the settings file names its URL.
  std::optional<platform::ConnectivitySettings> connectivity;
  platform::ReviewSettings review;
};

/// Reads the "connectivity" and "review" sections; what is missing or malformed keeps its
/// default, with a log line for the malformed.
DeviceCheckSettings ReadDeviceCheckSettings(const std::string& settingsFile);

/// Gives `engine` its connectivity check and review service. Without a check URL a player's
/// window run asks kDefaultConnectivityUrl, while headless, scripted and bot runs assume a
/// connection, so tests and bots replay the same on any machine; `net off` takes it away.
void ProvideDeviceChecks(engine::Engine& engine, platform::HttpClient& http, const AppOptions& options);

}  // namespace app
