/*
 * Runs the camera follower in a small engine with a game manager, an empty object as the car and a
 * rig that carries the camera as its child. The fixture tests place the car or rig, tick frame by
 * frame and read where the rig and the camera child ended up. Following moves the rig, while a
 * shake moves the camera child within it, so the two are checked separately. The last test needs
 * no scene: it feeds the smoothing step its own result and velocity again and again.
 */
#include "game/vehicles/CameraFollower.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/mission/GameManager.h"

namespace game {
namespace {

using engine::Vec3;

class Follow : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  Follow() {
    engine::Engine::BuildScope scope(engine);
    manager = &engine.CreateObject("GameManager").AddComponent<GameManager>();
    car = &engine.CreateObject("car");
    engine::SceneObject& rig = engine.CreateObject("CamFollow");
    follower = &rig.AddComponent<CameraFollower>();
    follower->Manager = manager;
    follower->CamOffset = {0.f, 5.f, -10.f};
    cam = &engine.CreateObject("MainCam", &rig.transform);
    cam->transform.SetLocalPosition({0.f, 1.f, 0.f});
    follower->MainCam = cam;
    manager->cars.ActiveCar = car;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(kFrame);
  }
  engine::Engine engine;
  GameManager* manager = nullptr;
  engine::SceneObject* car = nullptr;
  engine::SceneObject* cam = nullptr;
  CameraFollower* follower = nullptr;
};

TEST_F(Follow, FollowsHeightAndDistanceButStaysOnTheCentreLine) {
  car->transform.SetPosition({5.f, 2.f, 0.f});
  follower->StartFollowCar();
  for (int i = 0; i < 600; ++i) {
    car->transform.SetPosition({5.f, 2.f, static_cast<float>(i) * 0.25f});  // 15 m/s
    Frames(1);
    // Frames 0 to 120, about two seconds, are left out: the rig starts at the car's x of 5 and
    // needs time to glide to 0.
    if (i > 120) {
      ASSERT_NEAR(follower->transform.Position().x, 0.f, 0.05f) << "frame " << i;
    }
  }
  // The car's height 2 plus the offset 5 gives 7. The last car z is 599 * 0.25 = 149.75, so the
  // rig belongs near 139.75, with 1 m allowed for smoothing lag.
  const Vec3 rig = follower->transform.Position();
  EXPECT_NEAR(rig.y, 7.f, 0.1f);
  EXPECT_NEAR(rig.z, car->transform.Position().z - 10.f, 1.f);
}

TEST_F(Follow, StartSnapsOntoTheCarThenGlidesBackToTheCentreLine) {
  car->transform.SetPosition({3.f, 0.f, 50.f});
  follower->StartFollowCar();
  // The snap goes to the car's own position, without CamOffset.
  EXPECT_EQ(follower->transform.Position(), Vec3(3.f, 0.f, 50.f));
  Frames(1);
  const float x1 = follower->transform.Position().x;
  EXPECT_LT(x1, 3.f);
  EXPECT_GT(x1, 0.f) << "a glide, not a jump";
  Frames(120);
  EXPECT_NEAR(follower->transform.Position().x, 0.f, 0.01f);
}

TEST_F(Follow, WithoutACarNeitherFollowNorShakeRuns) {
  follower->transform.SetPosition({1.f, 2.f, 3.f});
  // The fixture has set ActiveCar, but StartFollowCar has not been called, so this request must
  // leave the camera child at rest.
  follower->ShakeCamera();
  Frames(10);
  EXPECT_EQ(follower->transform.Position(), Vec3(1.f, 2.f, 3.f));
  EXPECT_EQ(cam->transform.LocalPosition(), Vec3(0.f, 1.f, 0.f));
}

TEST_F(Follow, FirstShakeLastsOneSecondLaterOnesPointSix) {
  follower->StartFollowCar();
  auto shakeSeconds = [&] {
    follower->ShakeCamera();
    int frames = 0;
    // The cap of 600 frames, ten seconds, makes a shake that never ends fail the test instead of
    // hanging it.
    while (follower->startShake && frames < 600) {
      Frames(1);
      ++frames;
      if (follower->startShake) {
        EXPECT_LE(glm::distance(cam->transform.LocalPosition(), Vec3(0.f, 1.f, 0.f)), 0.5f + 1e-4f);
      }
    }
    EXPECT_EQ(cam->transform.LocalPosition(), Vec3(0.f, 1.f, 0.f)) << "the camera returns to where it was";
    return frames * kFrame;
  };
  // The order matters: both calls use the same follower, and only its first shake is the long one.
  EXPECT_NEAR(shakeSeconds(), 1.0, 0.05);
  EXPECT_NEAR(shakeSeconds(), 0.6, 0.05);
}

TEST(SmoothDamp, ReachesTheTargetWithoutOvershoot) {
  Vec3 velocity(0.f);
  Vec3 p(0.f);
  const Vec3 target(10.f, 0.f, 0.f);
  for (int i = 0; i < 300; ++i) {
    p = SmoothDampStep(p, target, velocity, 0.3f, 1.f / 60.f);
    ASSERT_LE(p.x, 10.f + 1e-4f);
  }
  EXPECT_NEAR(p.x, 10.f, 1e-3f);
}

}  // namespace
}  // namespace game
