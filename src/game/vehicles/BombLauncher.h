#pragma once
// The player's bomb thrower on bonus missions. It lobs one bomb from the launch point on
// the car along a ballistic arc that tops out `launchAngle` metres above the launch point
// and comes down on `target`, the rival, which is frozen in place while the bomb flies.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class BombCam;

/// How a bomb must leave the launch point to come down on its target.
struct LaunchData {
  engine::Vec3 initialVelocity{0.f};  ///< m/s
  float timeToTarget = 0.f;           ///< s
};

class BombLauncher : public engine::Behaviour {
 public:
  /// The launch point on the player's car.
  engine::SceneObject* throwPos = nullptr;
  /// The rival the next bomb is thrown at (set whenever a rival is created).
  engine::SceneObject* target = nullptr;
  engine::Prefab bombPrefab;
  /// Despite its name, the height (m) above the launch point that the arc reaches at its
  /// top. Targets must sit lower than that above the launch point.
  float launchAngle = 45.f;
  /// The bomb last thrown, and its body; handles, since the bomb goes at its first touch.
  engine::WeakRef<engine::SceneObject> bomb;
  engine::WeakRef<engine::Rigidbody> rb;
  /// The bomb's own view on the race screen, told of every throw; none in a bare scene.
  BombCam* bombCam = nullptr;

  /// Throws a bomb at `target` and freezes the target; nothing without a target or a bomb.
  void LaunchBomb();
  /// The launch velocity and flight time from the launch point to the target.
  LaunchData CalculateLaunchData() const;

  /// The launch for a flight from `from` to `to` through an apex `apexHeight` above `from`
  /// under vertical gravity `gravityY` (negative when gravity points down).
  static LaunchData CalculateLaunchData(const engine::Vec3& from, const engine::Vec3& to, float apexHeight,
                                        float gravityY);
};

}  // namespace game
