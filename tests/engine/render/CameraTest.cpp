#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

TEST(Camera, ProjectsAlongItsForwardAxis) {
  Engine engine;
  auto& object = engine.CreateObject("cam");
  object.transform.SetPosition(Vec3(0.f, 2.f, -10.f));
  auto& camera = object.AddComponent<Camera>();
  struct Case {
    Vec3 world;
    Vec3 expected;  // viewport x, y and depth
  };
  const Case cases[] = {
      {{0.f, 2.f, 0.f}, {0.5f, 0.5f, 10.f}},    // straight ahead
      {{0.f, 2.f, -20.f}, {0.5f, 0.5f, -10.f}}, // behind: negative depth
  };
  for (const auto& c : cases) {
    const Vec3 v = camera.WorldToViewportPoint(c.world, 9.f / 16.f);
    EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
  }
  // +x is to the right of a camera looking along +z, +y is up.
  EXPECT_GT(camera.WorldToViewportPoint(Vec3(1.f, 2.f, 0.f), 1.f).x, 0.5f);
  EXPECT_GT(camera.WorldToViewportPoint(Vec3(0.f, 3.f, 0.f), 1.f).y, 0.5f);
}

TEST(Camera, MainPrefersTheTaggedEnabledCamera) {
  Engine engine;
  EXPECT_EQ(Camera::Main(engine), nullptr);
  auto& first = engine.CreateObject("a").AddComponent<Camera>();
  auto& tagged = engine.CreateObject("b").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(engine), &first);
  tagged.gameObject.SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(engine), &tagged);
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::Main(engine), &first);
  // A camera kept for a window in the UI never takes the screen.
  first.uiViewOnly = true;
  EXPECT_EQ(Camera::Main(engine), nullptr);
}

// Main keeps the order of a search over all objects however the cameras were switched on
// and off, and a camera on a hidden object or on its way out never renders.
TEST(Camera, MainKeepsTheObjectsOrderAndSkipsHiddenOrLeavingCameras) {
  Engine engine;
  auto& early = engine.CreateObject("early").AddComponent<Camera>();
  auto& late = engine.CreateObject("late").AddComponent<Camera>();
  early.SetEnabled(false);
  EXPECT_EQ(Camera::Main(engine), &late);
  early.SetEnabled(true);  // switched on after `late`, but made before it
  EXPECT_EQ(Camera::Main(engine), &early);
  auto& holder = engine.CreateObject("holder");
  auto& second = holder.AddComponent<Camera>();
  auto& third = holder.AddComponent<Camera>();
  holder.SetTag("MainCamera");
  second.SetEnabled(false);
  second.SetEnabled(true);
  EXPECT_EQ(Camera::Main(engine), &second) << "two cameras on one object keep their components' order";
  holder.SetActive(false);
  EXPECT_EQ(Camera::Main(engine), &early);
  holder.SetActive(true);
  EXPECT_EQ(Camera::Main(engine), &second);
  engine.Destroy(holder);
  EXPECT_EQ(Camera::Main(engine), &early) << "destroyed this frame";
  (void)third;
}

TEST(Light, ShinesAlongItsForwardAxis) {
  Engine engine;
  auto& sun = engine.CreateObject("sun").AddComponent<Light>();
  sun.transform.SetEulerAngles(Vec3(90.f, 0.f, 0.f));
  const Vec3 d = sun.Direction();
  EXPECT_NEAR(d.y, -1.f, 1e-4f) << "pitched 90 degrees down";
}

TEST(RenderSettings, FogCoversLinearlyBetweenStartAndEnd) {
  Engine engine;
  RenderSettings& s = RenderSettings::Of(engine);
  EXPECT_EQ(&s, &RenderSettings::Of(engine));
  s.fogStartDistance = 10.f;
  s.fogEndDistance = 110.f;
  EXPECT_EQ(s.FogFactor(5.f), 0.f);
  EXPECT_NEAR(s.FogFactor(60.f), 0.5f, 1e-6f);
  EXPECT_EQ(s.FogFactor(500.f), 1.f);
  s.fogEndDistance = s.fogStartDistance;  // a hard edge, not a division by zero
  EXPECT_EQ(s.FogFactor(9.f), 0.f);
  EXPECT_EQ(s.FogFactor(10.f), 1.f);
  s.fog = false;
  EXPECT_EQ(s.FogFactor(500.f), 0.f);
}

}  // namespace
}  // namespace engine
