#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/Math.h"

namespace engine {
namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Rotations an animated roll meets: a pure roll (its pitch and yaw come out as signed zeros),
// general ones, and both gimbal locks, where the roll folds into the yaw.
const Vec3 kRotations[] = {{0.f, 0.f, 0.f},   {0.f, 0.f, 10.f},   {0.f, 0.f, -150.f}, {-0.f, 0.f, 4.f},
                           {10.f, 20.f, 30.f}, {350.f, 180.f, 5.f}, {90.f, 30.f, 40.f}, {270.f, 10.f, 20.f}};

TEST(Math, EulerAnglesWithZIsEulerAnglesWithItsZReplacedToTheBit) {
  for (const Vec3& e : kRotations) {
    const Quat q = math::Euler(e);
    Vec3 expected = math::EulerAngles(q);
    expected.z = 123.5f;
    EXPECT_TRUE(SameBits(math::EulerAnglesWithZ(q, 123.5f), expected)) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(Math, EulerMatchesTheProductOfAxisTurnsToTheBitAlsoForSignedZeros) {
  for (const Vec3& e : kRotations) {
    for (const Vec3& signs : {Vec3(1.f), Vec3(-1.f)}) {
      const Vec3 d = e * signs;  // -0 turns as well as +0
      constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
      const Quat expected = glm::angleAxis(d.y * kDegToRad, math::kUp) * glm::angleAxis(d.x * kDegToRad, math::kRight) *
                            glm::angleAxis(d.z * kDegToRad, math::kForward);
      EXPECT_TRUE(SameBits(math::Euler(d), expected)) << d.x << "," << d.y << "," << d.z;
    }
  }
}

TEST(Math, WrapAngleLandsIn0To360AsFmodWould) {
  struct Case {
    float degrees, wrapped;
  };
  const Case cases[] = {{0.f, 0.f},     {-0.f, -0.f},   {359.5f, 359.5f}, {360.f, 0.f},
                        {725.f, 5.f},   {-10.f, 350.f}, {-360.f, -0.f},   {-1e-6f, 0.f},
                        {-359.5f, 0.5f}, {-725.f, 355.f}};
  for (const Case& c : cases) {
    EXPECT_TRUE(SameBits(math::WrapAngle(c.degrees), c.wrapped)) << c.degrees << " -> " << math::WrapAngle(c.degrees);
  }
  // Everywhere else too, to the bit: what fmod makes of the angle, moved into range.
  for (float d = -1000.f; d < 1000.f; d += 0.37f) {
    for (float degrees : {d, std::nextafter(d, 0.f), -1e-30f * d}) {
      float a = std::fmod(degrees, 360.f);
      if (a < 0.f) a += 360.f;
      if (a >= 360.f) a -= 360.f;
      ASSERT_TRUE(SameBits(math::WrapAngle(degrees), a)) << degrees;
    }
  }
}

}  // namespace
}  // namespace engine
