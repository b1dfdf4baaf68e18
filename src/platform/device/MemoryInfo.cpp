/*
 * Reads the whole memory file and picks figures out of its text line by line. Read supplies the
 * text and Parse does the rest without touching the file system. A reading needs a total and an
 * available figure; otherwise the result is empty.
 */
#include "platform/device/MemoryInfo.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace platform {
namespace {

constexpr float kKiBPerMiB = 1024.f;

/// The number of a "Name:   12345 kB" line, when `line` is that line.
std::optional<unsigned long long> Field(std::string_view line, std::string_view name) {
  // The colon must follow directly, so a longer name with the same beginning does not match.
  if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') return std::nullopt;
  std::string_view rest = line.substr(name.size() + 1);
  const auto start = rest.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  rest.remove_prefix(start);
  unsigned long long value = 0;
  // Parsing stops at the first non-digit, which drops the " kB"; a number too large gives no
  // value.
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (error != std::errc() || end == rest.data()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<MemoryReading> ProcMemoryInfo::Parse(std::string_view text) {
  std::optional<unsigned long long> total, available, free;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (auto value = Field(line, "MemTotal")) total = value;
    if (auto value = Field(line, "MemAvailable")) available = value;
    if (auto value = Field(line, "MemFree")) free = value;
    // Must come before the step past the newline, as npos + 1 wraps to 0 and the loop would not
    // end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  if (!available) available = free;
  if (!total || !available) return std::nullopt;
  // For example, 16384000 kB becomes 16000.
  return MemoryReading{static_cast<float>(*total) / kKiBPerMiB, static_cast<float>(*available) / kKiBPerMiB};
}

std::optional<MemoryReading> ProcMemoryInfo::Read() const {
  std::ifstream in(file_);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Parse(text);
}

}  // namespace platform
