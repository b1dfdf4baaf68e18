/*
 * Lists analytics records as tab-separated lines, either from the stored database or from a live
 * outbox's recent records. The command settles the back-end name before it opens the database,
 * then sends records to `out` and errors and notes to `err`, so piped output holds records only.
 * Its lines carry a UTC time as a fourth field, which the scripted listing leaves out.
 */
#include "platform/analytics/AnalyticsCommand.h"

#include <cstdio>
#include <ctime>

#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/AnalyticsRecord.h"
#include "platform/analytics/OutboxDatabase.h"

namespace platform {

std::string FormatUtcTime(std::int64_t timeMs) {
  // Rounds down for times before 1970 too, so the milliseconds stay within 0 to 999: -1 gives
  // second -1 and 999 ms, where plain division would give second 0 and -1 ms.
  const auto seconds = static_cast<std::time_t>(timeMs >= 0 ? timeMs / 1000 : (timeMs - 999) / 1000);
  const auto millis = static_cast<int>(timeMs - static_cast<std::int64_t>(seconds) * 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
  return text;
}

void PrintRecentEvents(AnalyticsOutbox& outbox, std::ostream& out) {
  for (const auto& record : outbox.TakeRecent()) out << FormatRecordLine(record) << '\n';
}

int RunAnalyticsCommand(const std::filesystem::path& dataDir, const std::string& backendAsTyped, std::size_t lastN,
                        std::ostream& out, std::ostream& err) {
  // An old label still typed from habit (or from an old note) lists the renamed back-end.
  const std::string backend(CurrentBackendName(backendAsTyped));
  if (!backend.empty() && !IsAnalyticsBackend(backend)) {
    err << "pedalrush analytics: --backend: unknown analytics back-end '" << backend << "'; expected "
        << kMainAnalyticsBackend << ", "
        << kReportAnalyticsBackend << " or " << kGameAnalyticsBackend << "\n";
    return 2;
  }
  const auto file = OutboxDatabase::FileIn(dataDir);
  std::string error;
  auto db = OutboxDatabase::OpenForReading(file, error);
  if (!db) {
    err << error << "\n";
    // A database that does not exist counts as nothing recorded, so only an existing one that
    // fails to open is an error.
    return std::filesystem::exists(file) ? 1 : 0;
  }
  for (const auto& record : db->List({.backend = backend, .lastN = lastN})) {
    out << FormatRecordLine(record) << '\t' << FormatUtcTime(record.timeMs) << '\n';
  }
  if (const auto dropped = db->DroppedCount(); dropped > 0) {
    err << dropped << " older events were dropped to keep the outbox within its size\n";
  }
  return out.good() ? 0 : 1;
}

}  // namespace platform
