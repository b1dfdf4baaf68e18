#include "platform/analytics/AnalyticsRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The reading side of a listing line, as a tool that parses `pedalrush analytics` would
// write it: split on tabs, then undo the four escapes.
std::vector<std::string> DecodeLine(const std::string& line) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\t') {
      fields.emplace_back();
    } else if (c == '\\' && i + 1 < line.size()) {
      const char next = line[++i];
      fields.back() += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

TEST(FormatRecordLine, EveryFieldDecodesBackExactlyAndStaysOnOneLine) {
  const std::vector<std::string> payloads = {
      "a\tb",          // a real tab
      "a\\tb",         // a backslash and a t: must not read back as a tab
      "ends with \\",  // a trailing backslash must not swallow the field separator
      "\\\\n\n\r",     // doubled backslashes next to real line breaks
      "{\"x\":\"\\u00e9\"}",
  };
  for (const auto& payload : payloads) {
    const platform::AnalyticsRecord record{
        .backend = std::string(platform::kMainAnalyticsBackend), .name = "n\\a\tme", .payload = payload};
    const std::string line = platform::FormatRecordLine(record);
    EXPECT_EQ(line.find('\n'), std::string::npos) << payload;
    EXPECT_EQ(DecodeLine(line), (std::vector<std::string>{record.backend, record.name, payload})) << line;
  }
}

}  // namespace
