#pragma once
// How scripts read numbers, vectors and switches, so every reading looks alike.
#include <string>

#include "engine/core/Math.h"

namespace app {

/// `value` with `decimals` digits after the point; a tiny negative reads "0.00", not "-0.00".
std::string Fixed(double value, int decimals);
/// Three numbers separated by spaces: "0.00 0.28 49.39".
std::string Triple(const engine::Vec3& v, int decimals);
/// Euler angles in degrees, 0 to 360, with 359.97 read as 0.0 rather than 360.0.
std::string Euler(engine::Vec3 angles);
/// "true" or "false".
inline std::string Bool(bool value) { return value ? "true" : "false"; }

}  // namespace app
