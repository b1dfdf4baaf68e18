/*
 * Checks the bomb throw in two stages. First the arc is tested as plain arithmetic, from start,
 * target, climb height and gravity to a launch velocity and flight time. Then a small world with a
 * floor, a launcher and a target box plays the throw out: launching makes the target kinematic,
 * and the bomb must release it again however it ends, by touch or by fuse. A launch without a
 * usable target must leave everything as it was.
 */
#include "game/vehicles/BombLauncher.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/scenes/RivalFactory.h"
#include "game/vehicles/bombCollision.h"

namespace game {
namespace {

using engine::Vec3;

TEST(LaunchData, WorkedExampleFliesSixSecondsThroughAFortyFiveMetreApex) {
  // Climbing 45 m takes sqrt(2 * 45 / 9.81) = 3.03 s and falling back to the same height takes as
  // long, 6.06 s in all. The upward speed is 9.81 * 3.03 = 29.7, and 30 m over 6.06 s gives 4.95
  // forward.
  const LaunchData launch = BombLauncher::CalculateLaunchData({0.f, 1.f, 0.f}, {0.f, 1.f, 30.f}, 45.f, -9.81f);
  EXPECT_NEAR(launch.timeToTarget, 6.06f, 0.01f);
  EXPECT_NEAR(launch.initialVelocity.x, 0.f, 1e-5f);
  EXPECT_NEAR(launch.initialVelocity.y, 29.71f, 0.01f);
  EXPECT_NEAR(launch.initialVelocity.z, 4.95f, 0.01f);
}

TEST(LaunchData, TheArcTopsOutAtTheApexAndEndsOnTheTarget) {
  const float g = -9.81f;
  const float h = 45.f;
  const Vec3 from(2.f, 1.5f, 10.f);
  // The start is at y 1.5, so the targets lie a little below it, well above it, and straight down
  // with no horizontal distance at all.
  for (const Vec3& to : {Vec3(5.f, 0.6f, 60.f), Vec3(-3.f, 12.f, 25.f), Vec3(2.f, -8.f, 10.f)}) {
    SCOPED_TRACE(testing::Message() << to.x << " " << to.y << " " << to.z);
    const LaunchData launch = BombLauncher::CalculateLaunchData(from, to, h, g);
    const float t = launch.timeToTarget;
    const Vec3 landing = from + launch.initialVelocity * t + Vec3(0.f, 0.5f * g * t * t, 0.f);
    EXPECT_NEAR(glm::distance(landing, to), 0.f, 1e-3f);
    // The climb is v * v / (2 * |g|); g is negative, hence the minus sign.
    const float apex = from.y + launch.initialVelocity.y * launch.initialVelocity.y / (-2.f * g);
    EXPECT_NEAR(apex, from.y + h, 1e-3f);
  }
}

// A launcher on a stand-in car and a frozen-able target box, on a floor.
class Launcher : public ::testing::Test {
 protected:
  Launcher() {
    engine::Engine::BuildScope scope(engine);
    auto& floor = engine.CreateObject("floor").AddComponent<engine::BoxCollider>();
    floor.size = {200.f, 1.f, 200.f};
    floor.center = {0.f, -0.5f, 0.f};
    engine::SceneObject& car = engine.CreateObject("car");
    launcher = &car.AddComponent<BombLauncher>();
    launcher->throwPos = &engine.CreateObject("throwPos", &car.transform);
    launcher->throwPos->transform.SetLocalPosition(Vec3(0.f, 2.f, 0.f));
    launcher->bombPrefab = engine::Prefab("bomb", [](engine::Engine& e) -> engine::SceneObject& {
      return RivalFactory::BuildBomb(e);
    });
    target = &engine.CreateObject("rival");
    target->transform.SetPosition(Vec3(0.f, 0.5f, 30.f));
    targetBody = &target->AddComponent<engine::Rigidbody>();
    target->AddComponent<engine::BoxCollider>().size = {2.f, 1.f, 4.f};
  }
  void Seconds(double s) {
    // The small margin keeps rounding in the summed 0.02 steps from adding an extra tick at the
    // end.
    for (double t = 0.0; t + 1e-9 < s; t += 0.02) engine.Tick(0.02);
  }
  bool BombExists() const { return engine.Find("bomb") != nullptr; }

  engine::Engine engine;
  BombLauncher* launcher = nullptr;
  engine::SceneObject* target = nullptr;
  engine::Rigidbody* targetBody = nullptr;
};

TEST_F(Launcher, NoTargetNoBomb) {
  Seconds(0.1);
  launcher->LaunchBomb();
  Seconds(0.1);
  EXPECT_FALSE(BombExists());
  EXPECT_FALSE(launcher->bomb);
}

TEST_F(Launcher, TargetAboveTheApexGetsNoBombAndIsNotFrozen) {
  launcher->target = target;
  target->transform.SetPosition(Vec3(0.f, 60.f, 30.f));
  targetBody->SetUseGravity(false);
  launcher->LaunchBomb();
  EXPECT_FALSE(BombExists());
  EXPECT_FALSE(targetBody->IsKinematic());
}

TEST_F(Launcher, BombFreezesTheTargetAndComesDownOnItWhenPredicted) {
  Seconds(0.5);  // the target settles on the floor
  launcher->target = target;
  launcher->LaunchBomb();
  ASSERT_TRUE(BombExists());
  EXPECT_TRUE(targetBody->IsKinematic()) << "the target holds still under the bomb";
  // Can still be computed after the launch, because the frozen target hasn't moved. The two waits
  // below end 0.3 s before and 0.3 s after this time.
  const float flight = launcher->CalculateLaunchData().timeToTarget;
  EXPECT_EQ(launcher->bomb->GetComponent<bombCollision>()->AttackingTarget.Get(), target);
  Seconds(flight - 0.3);
  ASSERT_TRUE(BombExists()) << "still in the air";
  EXPECT_GT(launcher->bomb->transform.Position().y, target->transform.Position().y + 1.f);
  Seconds(0.6);
  EXPECT_FALSE(BombExists()) << "spent on its first touch";
  EXPECT_FALSE(launcher->bomb);
  EXPECT_FALSE(targetBody->IsKinematic()) << "the target is released";
}

TEST_F(Launcher, BombThatFallsOffTheWorldReleasesTheTargetWhenItsFuseRunsOut) {
  // Created directly at y -50, below the floor, so the bomb has nothing to land on and only its
  // fuse can end it.
  engine::SceneObject* bomb = engine.Instantiate(launcher->bombPrefab, Vec3(0.f, -50.f, 0.f), engine::Quat(1.f, 0.f, 0.f, 0.f));
  auto* fuse = bomb->GetComponent<bombCollision>();
  fuse->AttackingTarget = target;
  fuse->fuseSeconds = 1.f;
  // LaunchBomb was bypassed, so the test freezes the target itself; otherwise the release at the
  // end would prove nothing.
  targetBody->SetKinematic(true);
  Seconds(0.9);
  EXPECT_TRUE(BombExists());
  EXPECT_TRUE(targetBody->IsKinematic());
  Seconds(0.2);
  EXPECT_FALSE(BombExists());
  EXPECT_FALSE(targetBody->IsKinematic()) << "the target is not left frozen for good";
}

}  // namespace
}  // namespace game
