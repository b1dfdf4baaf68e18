#pragma once
// The analytics part of the settings file, with the defaults a normal run uses.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/SimulatedMainAnalytics.h"

namespace platform {

struct AnalyticsSettings {
  /// The main SDK's dependency check: "dependenciesAvailable": false plays the never-ready path.
  MainAnalyticsOptions main;
  /// "collectorUrl": where batches are uploaded; empty keeps everything local.
  std::string collectorUrl;
  /// "maxRows": the outbox's bound.
  std::int64_t maxRows = 100000;
  /// "uploadBatch": rows per upload.
  std::size_t uploadBatch = 500;
  /// "uploadLingerMs", "backoffFirstMs", "backoffMaxMs".
  std::chrono::milliseconds uploadLinger{2000};
  std::chrono::milliseconds backoffFirst{1000};
  std::chrono::milliseconds backoffMax{std::chrono::minutes{5}};

  /// Reads the settings file's "analytics" object; missing or mistyped keys keep their
  /// defaults (a mistyped one with a log line).
  static AnalyticsSettings FromJson(const nlohmann::json& analytics);
  /// Reads the "analytics" object of the settings file `file`; an empty path gives the
  /// defaults, and so (with a log line) does a file that is missing or not JSON.
  static AnalyticsSettings FromFile(const std::filesystem::path& file);
  /// The outbox options for a data folder and an HTTP client (may be null when no collector).
  OutboxOptions Outbox(const std::filesystem::path& dataDir, HttpClient* http) const;
};

}  // namespace platform
