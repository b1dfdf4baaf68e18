// The chase camera never loses the car: every shipped level is driven the way a player who
// holds the pedal does, on a 9:16 phone screen, through the finish sequence to the result
// screen. Each frame the car's box must lie inside the part of the screen the HUD leaves
// free, and the camera's near plane must not sit inside anything solid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/mission/LevelsData.h"
#include "game/scenes/ContentLocator.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GamePlayHarness.h"

namespace game {
namespace {

constexpr float kPortrait = 9.f / 16.f;
// The screen between the top bar (caption, meters) and the pedal, with a margin at the sides.
// The rig snaps onto the car when the level is laid out and glides to its offset within a
// few frames, while the loading overlay still covers the screen.
constexpr double kSettleSeconds = 0.2;
constexpr float kSafeLeft = 0.03f, kSafeRight = 0.97f, kSafeBottom = 0.2f, kSafeTop = 0.8f;

struct Framing {
  float left = 1.f, right = 0.f, bottom = 1.f, top = 0.f;
  bool behind = false;
  bool Inside() const {
    return !behind && left >= kSafeLeft && right <= kSafeRight && bottom >= kSafeBottom && top <= kSafeTop;
  }
};

// Where the eight corners of the car's box (wheels included) land on the screen.
Framing Frame(const engine::Camera& camera, const engine::SceneObject& car, const CarLook& look) {
  Framing f;
  for (int i = 0; i < 8; ++i) {
    const engine::Vec3 local((i & 1 ? 0.5f : -0.5f) * look.width, i & 2 ? look.height : -0.35f,
                             (i & 4 ? 0.5f : -0.5f) * look.length);
    const engine::Vec3 p = camera.WorldToViewportPoint(car.transform.TransformPoint(local), kPortrait);
    f.behind = f.behind || p.z <= camera.nearClipPlane;
    f.left = std::min(f.left, p.x);
    f.right = std::max(f.right, p.x);
    f.bottom = std::min(f.bottom, p.y);
    f.top = std::max(f.top, p.y);
  }
  return f;
}

// The radius of a sphere round the camera that holds its whole near-plane rectangle.
float NearPlaneReach(const engine::Camera& camera) {
  const float halfHeight = camera.nearClipPlane * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  const float halfWidth = halfHeight * kPortrait;
  return std::sqrt(camera.nearClipPlane * camera.nearClipPlane + halfHeight * halfHeight + halfWidth * halfWidth);
}

void KeepPedalDown(engine::Engine& engine) {
  // An obstacle may take the controls away for a while; the player presses again after.
  engine::SceneObject* pedal = engine.Find("controlBtns/pedal");
  auto* button = pedal ? pedal->GetComponent<engine::Button>() : nullptr;
  if (button && button->IsUsable() && !button->IsPressed()) button->Press();
}

class CameraFraming : public ::testing::TestWithParam<int> {};

TEST_P(CameraFraming, TheWholeCarStaysInViewAndTheCameraOutOfEverything) {
  const int index = GetParam();
  const GameContent content = GameContent::Load(ContentLocator::Find());
  const LevelSpec& spec = content.levels[static_cast<std::size_t>(index)];
  const CarLook& look = content.cars.cars.front().look;
  test::GamePlayHarness game([index](platform::PersistentStore& s) { s.SetInt("CurrentLevelNo", index); });
  GameManager& m = game.Manager();
  if (spec.bonus) m.HideBossFight();
  auto& physics = engine::PhysicsWorld::Of(game.engine);

  int framesOut = 0, framesInside = 0;
  std::ostringstream firstOut, firstInside;
  bool resultShown = false;
  for (double t = 0.0; t < 150.0 && !resultShown; t += test::GamePlayHarness::kFrame) {
    KeepPedalDown(game.engine);
    game.engine.Tick(test::GamePlayHarness::kFrame);
    resultShown = game.Shown("GameCompleteScreen") || game.Shown("GameFailScreen");
    if (t < kSettleSeconds) continue;
    const engine::Camera* camera = engine::Camera::Main(game.engine);
    ASSERT_NE(camera, nullptr);
    const Framing f = Frame(*camera, *m.cars.ActiveCar, look);
    if (!f.Inside() && framesOut++ == 0) {
      firstOut << "at t " << t << " car z " << m.PlayerCarPosition().z << " x " << m.PlayerCarPosition().x
               << ": screen x " << f.left << ".." << f.right << " y " << f.bottom << ".." << f.top
               << (f.behind ? " (behind the near plane)" : "");
    }
    const engine::Vec3 eye = camera->transform.Position();
    if (physics.CheckSphere(eye, NearPlaneReach(*camera)) && framesInside++ == 0) {
      firstInside << "at t " << t << " camera " << eye.x << " " << eye.y << " " << eye.z;
    }
  }
  EXPECT_TRUE(resultShown) << spec.file << ": no result screen";
  EXPECT_EQ(framesOut, 0) << spec.file << ": the car left the safe area first " << firstOut.str();
  EXPECT_EQ(framesInside, 0) << spec.file << ": the camera was inside a collider first " << firstInside.str();
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, CameraFraming, ::testing::Range(0, 10),
                         [](const ::testing::TestParamInfo<int>& level) { return "Level" + std::to_string(level.param + 1); });

}  // namespace
}  // namespace game
