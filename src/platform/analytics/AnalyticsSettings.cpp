#include "platform/analytics/AnalyticsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace platform {
namespace {

template <class T>
void Read(const nlohmann::json& object, const char* key, T& target) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  try {
    target = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    engine::log::Warning(std::string("analytics setting '") + key + "' has the wrong type; using its default");
  }
}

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
  if (file.empty()) return {};
  std::ifstream in(file);
  if (!in) {
    engine::log::Warning("cannot read the settings file " + file.string() + "; analytics uses its defaults");
    return {};
  }
  const auto settings = nlohmann::json::parse(in, nullptr, false);
  if (settings.is_discarded()) {
    engine::log::Warning("the settings file " + file.string() + " is not JSON; analytics uses its defaults");
    return {};
  }
  return FromJson(settings.is_object() ? settings.value("analytics", nlohmann::json::object()) : nlohmann::json{});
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
