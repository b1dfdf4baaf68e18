#pragma once
// One call an analytics SDK would put on the wire, as the outbox keeps it.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Back-end names as they appear in the outbox, in `pedalrush analytics --backend` and in
/// the upload body.
inline constexpr std::string_view kMainAnalyticsBackend = "firebase";
inline constexpr std::string_view kReportAnalyticsBackend = "appmatrica";
inline constexpr std::string_view kGameAnalyticsBackend = "ga";
/// The attribution SDK's records: ad revenue and the player's data-sharing choices.
inline constexpr std::string_view kAttributionBackend = "attribution";

struct AnalyticsRecord {
  /// Row id once stored (increasing with every insert); 0 while still queued.
  std::int64_t id = 0;
  std::string backend{};
  /// The event name (main and report SDKs) or the event category (game-analytics SDK).
  std::string name{};
  /// JSON: the parameter object, the report's JSON text exactly as reported, or the
  /// game-analytics event fields.
  std::string payload{};
  /// Wall-clock milliseconds since the epoch; stamped on enqueue when left at 0.
  std::int64_t timeMs = 0;
};

/// True when `name` is one of the back-end names.
bool IsAnalyticsBackend(std::string_view name);

/// The back-end name for `stored`: outboxes written by earlier builds labelled the report
/// SDK "appmetrica" and the game-analytics SDK "gameanalytics"; those rows are still
/// listed and uploaded, under today's names. Any other name comes back unchanged.
std::string_view CurrentBackendName(std::string_view stored);

/// The label earlier builds stored for back-end `name`; `name` itself when it never changed.
std::string_view LegacyBackendName(std::string_view name);

/// "backend<TAB>name<TAB>payload" on one line: tabs and line breaks inside a field are
/// written as \t, \n, \r and a backslash as \\, so one event always stays one line and
/// the line decodes back to the exact fields.
std::string FormatRecordLine(const AnalyticsRecord& record);

}  // namespace platform
