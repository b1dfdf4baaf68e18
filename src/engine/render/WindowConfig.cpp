/*
 * Turns size text into a config that keeps the other defaults, but only when both sides parse in
 * full and lie in range.
 */
#include "engine/render/WindowConfig.h"

#include <charconv>

namespace engine {

namespace {
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

bool ParseSide(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc() && result.ptr == end && value >= kMinSide && value <= kMaxSide;
}
}  // namespace

std::optional<WindowConfig> WindowConfig::FromSize(std::string_view size) {
  const auto x = size.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  WindowConfig config;
  // The split is at the first x, so "720x1280x2" fails: parsing "1280x2" stops before its end.
  if (!ParseSide(size.substr(0, x), config.width) || !ParseSide(size.substr(x + 1), config.height)) {
    return std::nullopt;
  }
  return config;
}

}  // namespace engine
