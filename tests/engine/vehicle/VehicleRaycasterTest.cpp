// The wheels stand on what they touch: a ray that meets a box stops on its face, however
// large the box, so a road laid a couple of centimetres over a wide ground box is what the
// car rides on, not a phantom surface above it.
#include <gtest/gtest.h>

#include "engine/vehicle/CarTestSupport.h"

namespace engine {
namespace {

using testing::MakeCar;
using testing::PhysicsScene;

struct GroundCase {
  const char* name;
  Vec3 size;
  Vec3 position;
  Vec3 degrees;  // the box's rotation, so a tilted face is met where it lies
};

class WheelsOnABox : public ::testing::TestWithParam<GroundCase> {};

TEST_P(WheelsOnABox, EachWheelTouchesTheTopFace) {
  const GroundCase& c = GetParam();
  PhysicsScene s;
  SceneObject& ground = s.engine.CreateObject("ground");
  ground.transform.SetPosition(c.position);
  ground.transform.SetEulerAngles(c.degrees);
  ground.AddComponent<BoxCollider>().size = c.size;
  const Vec3 up = ground.transform.Rotation() * Vec3(0.f, 1.f, 0.f);
  const Vec3 top = c.position + up * (c.size.y / 2.f);
  VehicleController& car = MakeCar(s, top + Vec3(0.f, 1.f, 0.f));
  s.Seconds(1.f);
  ASSERT_EQ(car.GroundedWheelCount(), 4) << c.name;
  for (const VehicleWheel& w : car.wheels) {
    // Height of the contact above the face's plane: zero when the ray stopped on it.
    EXPECT_NEAR(glm::dot(w.contactPoint - top, up), 0.f, 1e-3f) << c.name;
    EXPECT_NEAR(glm::dot(w.contactNormal, up), 1.f, 1e-4f) << c.name;
    EXPECT_EQ(w.groundObject, &ground) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, WheelsOnABox,
    ::testing::Values(GroundCase{"level ground", {600.f, 1.f, 1400.f}, {0.f, -0.5f, 0.f}, {0.f, 0.f, 0.f}},
                      GroundCase{"far from the origin", {600.f, 1.f, 1400.f}, {40.f, -0.5f, 650.f}, {0.f, 0.f, 0.f}},
                      GroundCase{"small slab", {6.f, 0.4f, 8.f}, {0.f, 0.2f, 0.f}, {0.f, 0.f, 0.f}},
                      GroundCase{"tilted and turned", {60.f, 1.f, 60.f}, {0.f, -0.5f, 0.f}, {4.f, 30.f, 0.f}}),
    [](const ::testing::TestParamInfo<GroundCase>& ground) {
      std::string name = ground.param.name;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

}  // namespace
}  // namespace engine
