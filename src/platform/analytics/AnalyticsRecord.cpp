/*
 * Turns records into single text lines and translates back-end names between the stored labels of
 * earlier builds and the current ones. One table serves both directions, so a rename is entered
 * once.
 */
#include "platform/analytics/AnalyticsRecord.h"

namespace platform {
namespace {

// The backslash is escaped too, so a tab and a literal "\t" stay apart and a line decodes
// back to exactly the fields it was made from.
void AppendField(std::string& line, std::string_view field) {
  for (char c : field) {
    switch (c) {
      case '\\': line += "\\\\"; break;
      case '\t': line += "\\t"; break;
      case '\n': line += "\\n"; break;
      case '\r': line += "\\r"; break;
      default: line += c;
    }
  }
}

struct RenamedBackend {
  std::string_view legacy;
  std::string_view current;
};

constexpr RenamedBackend kRenamedBackends[] = {{"appmetrica", kReportAnalyticsBackend},
                                               {"gameanalytics", kGameAnalyticsBackend}};

}  // namespace

// The result points into the constant table or at the caller's own characters, so `stored` must
// outlive it. "gameanalytics" gives "ga", and "ga" comes back as it is.
std::string_view CurrentBackendName(std::string_view stored) {
  for (const auto& renamed : kRenamedBackends) {
    if (stored == renamed.legacy) return renamed.current;
  }
  return stored;
}

std::string_view LegacyBackendName(std::string_view name) {
  for (const auto& renamed : kRenamedBackends) {
    if (name == renamed.current) return renamed.legacy;
  }
  return name;
}

// Accepts current names only: "appmetrica" fails here unless CurrentBackendName has translated it
// first, as RunAnalyticsCommand does.
bool IsAnalyticsBackend(std::string_view name) {
  return name == kMainAnalyticsBackend || name == kReportAnalyticsBackend || name == kGameAnalyticsBackend ||
         name == kAttributionBackend;
}

std::string FormatRecordLine(const AnalyticsRecord& record) {
  std::string line;
  // The 2 is for the two tabs; each escaped character adds one more, and the string then grows as
  // needed.
  line.reserve(record.backend.size() + record.name.size() + record.payload.size() + 2);
  AppendField(line, record.backend);
  line += '\t';
  AppendField(line, record.name);
  line += '\t';
  AppendField(line, record.payload);
  return line;
}

}  // namespace platform
