#pragma once
// Takes the player's car out of the physics once it stands still behind a result screen
// (one on each screen, beside GameComplete). Braked on the finish step, or come to rest
// after a wreck, the car only shivers on its springs by a centimetre, yet Bullet went on
// casting its wheel rays and solving its contacts every step of the result screens, which
// last about a third of a mission's game time. Made kinematic, it stays drawn just where it
// stopped; a car still rolling, sliding or falling is left to move until it stops.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class CarRestsBehindResult : public engine::Behaviour {
 public:
  /// Seconds of game time between two looks at the car.
  static constexpr float kLookEvery = 0.25f;
  /// The car counts as standing still when it moved less than this between two looks...
  static constexpr float kStillMetres = 0.02f;
  /// ...and goes slower than this along the ground.
  static constexpr float kStillSpeed = 0.1f;

  void OnEnable() override;
  void Update() override;
  /// Whether this screen took the car out of the physics.
  bool Rested() const { return rested_; }

 private:
  bool rested_ = false;
  bool looked_ = false;
  float sinceLook_ = 0.f;
  engine::Vec3 lastLook_{0.f};
};

}  // namespace game
