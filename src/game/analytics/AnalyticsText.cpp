#include "game/analytics/AnalyticsText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {

std::string AnalyticsNumber(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

int AnalyticsScore(float value) {
  if (std::isnan(value)) return 0;
  // Converting a float outside int's range is undefined, so clamp before truncating.
  constexpr float kLowest = static_cast<float>(std::numeric_limits<int>::min());
  constexpr float kBeyondHighest = -kLowest;  // 2^31, the first float above INT_MAX
  if (value <= kLowest) return std::numeric_limits<int>::min();
  if (value >= kBeyondHighest) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

}  // namespace game
