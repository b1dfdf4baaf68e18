#include "game/menus/StandTurner.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace game {
namespace {

// A stand turns while a car on it is shown, and only then: hidden, it would move the whole
// car model under it every frame of a race for nobody.
TEST(StandTurner, TurnsOnlyWhileACarOnItIsShown) {
  engine::Engine engine;
  auto& turntable = engine.CreateObject("turntable");
  auto& turner = turntable.AddComponent<StandTurner>();
  turner.degreesPerSecond = 30.f;
  auto& first = engine.CreateObject("firstDisplay", &turntable.transform);
  auto& second = engine.CreateObject("secondDisplay", &turntable.transform);
  turner.riders = {&first, &second};
  first.SetActive(false);
  second.SetActive(false);
  const auto yaw = [&] { return turntable.transform.LocalEulerAngles().y; };
  const auto halfASecond = [&] {
    for (int i = 0; i < 5; ++i) engine.Tick(0.1f);
  };

  halfASecond();
  EXPECT_FLOAT_EQ(yaw(), 0.f) << "no car shown";
  second.SetActive(true);
  halfASecond();
  EXPECT_NEAR(yaw(), 15.f, 1e-3f);
  engine.Destroy(second);
  engine.Tick(0.1f);  // gone at the end of this frame
  const float afterDestroy = yaw();
  halfASecond();
  EXPECT_FLOAT_EQ(yaw(), afterDestroy) << "the shown car was destroyed";
}

}  // namespace
}  // namespace game
