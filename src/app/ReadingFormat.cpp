/*
 * Formats readings with fixed decimals; Euler passes through Triple and Triple through Fixed, so
 * the zero rule holds for all three.
 */
#include "app/ReadingFormat.h"

#include <cmath>
#include <cstdio>

namespace app {

std::string Fixed(double value, int decimals) {
  if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0.0;  // no "-0.00"
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Triple(const engine::Vec3& v, int decimals) {
  return Fixed(v.x, decimals) + " " + Fixed(v.y, decimals) + " " + Fixed(v.z, decimals);
}

std::string Euler(engine::Vec3 angles) {
  for (int i = 0; i < 3; ++i) {
    // 359.97 becomes -0.03, which Fixed prints as 0.0 at one decimal.
    if (angles[i] >= 359.95f) angles[i] -= 360.f;
  }
  return Triple(angles, 1);
}

}  // namespace app
