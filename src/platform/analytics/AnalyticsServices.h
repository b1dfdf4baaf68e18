#pragma once
// The three simulated analytics SDKs over one outbox, as the app hands them to the game.
#include <filesystem>
#include <memory>

#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/AnalyticsSettings.h"
#include "platform/analytics/SimulatedGameAnalytics.h"
#include "platform/analytics/SimulatedMainAnalytics.h"
#include "platform/analytics/SimulatedReportAnalytics.h"

namespace platform {

class AnalyticsServices {
 public:
  /// Opens the outbox in `dataDir` (empty: in memory); `http` may be null without a collector.
  AnalyticsServices(const AnalyticsSettings& settings, const std::filesystem::path& dataDir, HttpClient* http);

  MainAnalyticsSdk& Main() { return main_; }
  ReportAnalyticsSdk& Report() { return report_; }
  GameAnalyticsSdk& Game() { return game_; }
  AnalyticsOutbox& Outbox() { return *outbox_; }

 private:
  // The outbox is built first and destroyed last: the SDKs write into it to the end.
  std::unique_ptr<AnalyticsOutbox> outbox_;
  SimulatedMainAnalytics main_;
  SimulatedReportAnalytics report_;
  SimulatedGameAnalytics game_;
};

}  // namespace platform
