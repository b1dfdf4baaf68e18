/*
 * Puts a world point ahead of, beside and behind a camera and checks what the bar that tracks it
 * does. Moving the point has no effect until the engine ticks, so the rig pairs each move with one
 * tick before the anchors or the active flag are read.
 */
#include "game/vehicles/ScreenFollower.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// A camera at the origin looking along +z and a bar that follows a point in the world.
struct FollowRig {
  FollowRig() {
    engine::Engine::BuildScope scope(engine);
    engine.CreateObject("camera").AddComponent<engine::Camera>();
    point = &engine.CreateObject("healthObj");
    engine::SceneObject& canvas = engine::CreateCanvas(engine, "healthCanvas");
    bar = &engine::CreateUiObject(engine, "healthBar", canvas.transform);
    // The follower sits on the canvas and not on the bar, so hiding the bar leaves the follower's
    // own object active and able to show the bar again.
    auto& follower = canvas.AddComponent<ScreenFollower>();
    follower.target = &point->transform;
    follower.follower = bar;
  }
  void At(const Vec3& world) {
    point->transform.SetPosition(world);
    engine.Tick(0.02);
  }
  engine::Engine engine;
  engine::SceneObject* point = nullptr;
  engine::RectTransform* bar = nullptr;
};

TEST(ScreenFollower, BarSitsWhereTheCameraSeesThePointAndHidesBehindIt) {
  FollowRig rig;
  rig.At(Vec3(0.f, 0.f, 10.f));
  EXPECT_NEAR(rig.bar->anchorMin.x, 0.5f, 1e-4f);
  EXPECT_NEAR(rig.bar->anchorMin.y, 0.5f, 1e-4f);
  EXPECT_EQ(rig.bar->anchorMin, rig.bar->anchorMax);

  rig.At(Vec3(2.f, 1.f, 10.f));
  EXPECT_GT(rig.bar->anchorMin.x, 0.5f) << "+x shows on the right";
  EXPECT_GT(rig.bar->anchorMin.y, 0.5f);

  rig.At(Vec3(0.f, 0.f, -10.f));
  EXPECT_FALSE(rig.bar->gameObject.ActiveSelf());
  rig.At(Vec3(0.f, 0.f, 10.f));
  EXPECT_TRUE(rig.bar->gameObject.ActiveSelf());
}

}  // namespace
}  // namespace game
