#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::PhysicsScene;

TEST(RigidbodyTest, BoxFallsAndRestsOnGround) {
  PhysicsScene s;
  s.Ground();
  Rigidbody& box = s.Box("box", {0.f, 3.f, 0.f});
  s.Seconds(3.f);
  EXPECT_NEAR(box.transform.Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(glm::length(box.Velocity()), 0.f, 0.05f);
}

}  // namespace
}  // namespace engine
