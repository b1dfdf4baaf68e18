#pragma once
// Vector maths for the whole engine. The world is +y up and levels run along +z; angles
// in the public API are degrees, Euler angles are applied in the order z, x, y (roll,
// pitch, yaw) and read back in 0..360, which is what level designers type into content.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace math {

inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};

/// Rotation from Euler angles in degrees (applied z, then x, then y).
Quat Euler(const Vec3& degrees);
/// Euler angles in degrees, each in [0, 360), of a rotation; inverse of Euler().
Vec3 EulerAngles(const Quat& rotation);
/// EulerAngles(rotation) with z replaced by `zDegrees`, without working z out (an
/// animated roll sets only z, every frame).
Vec3 EulerAnglesWithZ(const Quat& rotation, float zDegrees);
/// Wraps an angle in degrees into [0, 360).
float WrapAngle(float degrees);
/// Signed shortest difference b - a in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
/// Rotation that turns +z to `forward` with +y as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// Linear interpolation of vectors, t clamped to [0, 1].
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
float Lerp(float a, float b, float t);
/// Moves `current` towards `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);
float Clamp01(float v);

}  // namespace math
}  // namespace engine
