#include "game/vehicles/BombLauncher.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/BombCam.h"
#include "game/vehicles/bombCollision.h"

namespace game {

using engine::Vec3;

namespace {
// A bomb that has touched nothing this long after it should have landed fell off the world.
constexpr float kFuseMarginSeconds = 3.f;
}  // namespace

LaunchData BombLauncher::CalculateLaunchData(const Vec3& from, const Vec3& to, float apexHeight, float gravityY) {
  const Vec3 delta = to - from;
  const float h = apexHeight;
  const float g = gravityY;
  const float timeUp = std::sqrt(-2.f * h / g);
  const float timeDown = std::sqrt(2.f * (delta.y - h) / g);
  const float t = timeUp + timeDown;
  // Rises against gravity whichever way it points.
  const float vertical = std::sqrt(-2.f * g * h) * (g < 0.f ? 1.f : -1.f);
  return LaunchData{Vec3(delta.x / t, vertical, delta.z / t), t};
}

LaunchData BombLauncher::CalculateLaunchData() const {
  const Vec3 from = throwPos ? throwPos->transform.Position() : transform.Position();
  const Vec3 to = target ? target->transform.Position() : from;
  return CalculateLaunchData(from, to, launchAngle, engine::PhysicsWorld::Of(engine()).Gravity().y);
}

void BombLauncher::LaunchBomb() {
  if (!target || !bombPrefab.IsSet()) return;
  const Vec3 from = throwPos ? throwPos->transform.Position() : transform.Position();
  if (target->transform.Position().y - from.y >= launchAngle) {
    // No arc through that apex reaches a target this high; a bomb sent off with an
    // undefined velocity would wreck the physics world, so none is thrown.
    engine::log::Warning("BombLauncher: the rival is above the bomb's apex; no bomb thrown");
    return;
  }
  engine::SceneObject* thrown = engine().Instantiate(bombPrefab, from, engine::Quat(1.f, 0.f, 0.f, 0.f));
  bomb = thrown;
  rb = thrown ? thrown->GetComponent<engine::Rigidbody>() : nullptr;
  if (!thrown) return;
  const LaunchData launch = CalculateLaunchData();
  if (auto* fuse = thrown->GetComponent<bombCollision>()) {
    fuse->AttackingTarget = target;
    fuse->fuseSeconds = launch.timeToTarget + kFuseMarginSeconds;
  }
  // The rival holds still under the bomb, so the arc computed now comes down on it.
  if (auto* body = target->GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
  if (engine::Rigidbody* body = rb.Get()) body->SetVelocity(launch.initialVelocity);
  if (bombCam) bombCam->Watch(*thrown, *target);
}

}  // namespace game
