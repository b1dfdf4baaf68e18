#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979323846f;

// glm::angleAxis, which a turn of (plus or minus) zero leaves without its sine and cosine:
// they are that zero and one, so the quaternion is the same to the bit.
Quat AxisTurn(float radians, const Vec3& axis) {
  if (radians == 0.f) return Quat(1.f, axis * (radians * 0.5f));
  return glm::angleAxis(radians, axis);
}

// The x and y of EulerAngles, in radians; `m` is the rotation's matrix and `rolls` whether
// it is clear of the gimbal lock, where z is worked out (else z is 0).
glm::vec2 PitchYaw(const glm::mat3& m, bool& rolls) {
  // Decompose R = Ry * Rx * Rz. The matrix element m[2][1] (column 2, row 1) is -sin(x).
  const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
  const float x = std::asin(sinX);
  rolls = std::abs(sinX) < 0.9999f;
  // Gimbal lock: fold the roll into the yaw.
  const float y = rolls ? std::atan2(m[2][0], m[2][2]) : std::atan2(-m[0][2], m[0][0]);
  return {x, y};
}

}  // namespace

Quat Euler(const Vec3& degrees) {
  const Quat qx = AxisTurn(degrees.x * kDegToRad, kRight);
  const Quat qy = AxisTurn(degrees.y * kDegToRad, kUp);
  const Quat qz = AxisTurn(degrees.z * kDegToRad, kForward);
  return qy * qx * qz;
}

Vec3 EulerAngles(const Quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  bool rolls = false;
  const glm::vec2 xy = PitchYaw(m, rolls);
  const float z = rolls ? std::atan2(m[0][1], m[1][1]) : 0.f;
  return {WrapAngle(xy.x * kRadToDeg), WrapAngle(xy.y * kRadToDeg), WrapAngle(z * kRadToDeg)};
}

Vec3 EulerAnglesWithZ(const Quat& rotation, float zDegrees) {
  bool rolls = false;
  const glm::vec2 xy = PitchYaw(glm::mat3_cast(glm::normalize(rotation)), rolls);
  return {WrapAngle(xy.x * kRadToDeg), WrapAngle(xy.y * kRadToDeg), zDegrees};
}

float WrapAngle(float degrees) {
  // fmod hands back what is less than a turn either way exactly as it is (-0 too), and
  // most angles are already in range.
  if (degrees >= 0.f && degrees < 360.f) return degrees;
  float a = degrees > -360.f && degrees < 0.f ? degrees : std::fmod(degrees, 360.f);
  if (a < 0.f) a += 360.f;
  if (a >= 360.f) a -= 360.f;
  return a;
}

float DeltaAngle(float a, float b) {
  float d = WrapAngle(b - a);
  return d > 180.f ? d - 360.f : d;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return Quat{1.f, 0.f, 0.f, 0.f};
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(kForward, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

}  // namespace engine::math
