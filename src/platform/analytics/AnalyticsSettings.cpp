/*
 * Turns a JSON object into AnalyticsSettings and hands the outbox its share of them. FromFile
 * fetches the section and passes it to FromJson, which starts from the member defaults and
 * overwrites them key by key, so a partial object gives a partial override. Outbox then copies the
 * storage and upload values into OutboxOptions; the main SDK's options stay behind.
 */
#include "platform/analytics/AnalyticsSettings.h"

#include <nlohmann/json.hpp>

#include "platform/settings/SettingsSection.h"

namespace platform {
namespace {

template <class T>
void Read(const nlohmann::json& object, const char* key, T& target) {
  ReadSetting(object, key, target, "analytics");
}

// Starts from the current value, so an absent key leaves the default in place, and raises
// negatives to zero: -50 becomes 0 ms.
void ReadMs(const nlohmann::json& object, const char* key, std::chrono::milliseconds& target) {
  auto count = target.count();
  Read(object, key, count);
  target = std::chrono::milliseconds{std::max<std::int64_t>(count, 0)};
}

}  // namespace

AnalyticsSettings AnalyticsSettings::FromJson(const nlohmann::json& analytics) {
  AnalyticsSettings settings;
  if (!analytics.is_object()) return settings;
  Read(analytics, "dependenciesAvailable", settings.main.dependenciesAvailable);
  ReadMs(analytics, "dependencyCheckLatencyMs", settings.main.dependencyCheckLatency);
  Read(analytics, "collectorUrl", settings.collectorUrl);
  Read(analytics, "maxRows", settings.maxRows);
  Read(analytics, "uploadBatch", settings.uploadBatch);
  ReadMs(analytics, "uploadLingerMs", settings.uploadLinger);
  ReadMs(analytics, "backoffFirstMs", settings.backoffFirst);
  ReadMs(analytics, "backoffMaxMs", settings.backoffMax);
  return settings;
}

AnalyticsSettings AnalyticsSettings::FromFile(const std::filesystem::path& file) {
  return FromJson(ReadSettingsSection(file, "analytics", "analytics uses its defaults"));
}

OutboxOptions AnalyticsSettings::Outbox(const std::filesystem::path& dataDir, HttpClient* http) const {
  OutboxOptions options;
  options.dataDir = dataDir;
  options.maxRows = maxRows;
  options.collectorUrl = collectorUrl;
  options.http = http;
  options.uploadBatch = uploadBatch;
  options.uploadLinger = uploadLinger;
  options.backoffFirst = backoffFirst;
  options.backoffMax = backoffMax;
  return options;
}

}  // namespace platform
