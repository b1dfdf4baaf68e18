#pragma once
// The three simulated analytics SDKs over one outbox, as the app hands them to the game.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/ServiceClock.h"
#include "engine/core/Services.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/AnalyticsSettings.h"
#include "platform/analytics/SimulatedGameAnalytics.h"
#include "platform/analytics/SimulatedMainAnalytics.h"
#include "platform/analytics/SimulatedReportAnalytics.h"

namespace platform {

class AnalyticsServices {
 public:
  /// Opens the outbox in `dataDir` (empty: in memory). Uploads go through `http` when
  /// given, otherwise through a client of its own once a collector is set.
  AnalyticsServices(const AnalyticsSettings& settings, const std::filesystem::path& dataDir,
                    engine::ServiceClock& clock, std::unique_ptr<HttpClient> http = nullptr);
  ~AnalyticsServices();
  AnalyticsServices(const AnalyticsServices&) = delete;
  AnalyticsServices& operator=(const AnalyticsServices&) = delete;

  MainAnalyticsSdk& Main() { return main_; }
  ReportAnalyticsSdk& Report() { return report_; }
  GameAnalyticsSdk& Game() { return game_; }
  AnalyticsOutbox& Outbox() { return *outbox_; }

 private:
  // Declared in the order they must be built; destroyed in reverse: the SDKs write into
  // the outbox to the end, and the outbox may hand the HTTP client a request until it
  // stops.
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<AnalyticsOutbox> outbox_;
  SimulatedMainAnalytics main_;
  SimulatedReportAnalytics report_;
  SimulatedGameAnalytics game_;
};

/// What a game session needs to start analytics.
struct AnalyticsStart {
  /// The data folder; the outbox file sits beside the progress store.
  std::filesystem::path dataDir{};
  /// The settings file whose "analytics" object tunes the SDKs; empty: defaults.
  std::filesystem::path settingsFile{};
  /// `--analytics-url`: replaces the settings' collector when not empty.
  std::string collectorUrl{};
};

/// Builds the analytics services, gives `services` their ownership and registers
/// MainAnalyticsSdk, ReportAnalyticsSdk, GameAnalyticsSdk and AnalyticsOutbox in it. The
/// SDKs answer on `clock`, which must outlive `services`' ownership of them.
AnalyticsServices& ProvideAnalyticsServices(engine::Services& services, engine::ServiceClock& clock,
                                            const AnalyticsStart& start);

}  // namespace platform
