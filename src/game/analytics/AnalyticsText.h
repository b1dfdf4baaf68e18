#pragma once
// How numbers are written into analytics texts, the same for every back-end.
#include <string>

namespace game {

/// The shortest decimal text that reads back as `value`: 50 → "50", 12.5 → "12.5",
/// 0.1 → "0.1"; NaN → "NaN", infinities → "Infinity" / "-Infinity".
std::string AnalyticsNumber(float value);
/// `value` as a whole number, truncated toward zero (125.9 → 125, -2.5 → -2); NaN gives 0
/// and values beyond the int range stop at its ends.
int AnalyticsScore(float value);

}  // namespace game
