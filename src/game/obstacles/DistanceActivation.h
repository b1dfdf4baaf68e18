#pragma once
// Keeps the obstacles far down the road out of the physics until a car comes near: a
// kinematic body (a wall's bricks, crates, a figure's limbs, a hazard: what only game code
// moves) lying more than aheadMetres beyond the leading car, with the colliders it carries,
// waits switched off; once the leading car is within aheadMetres it is switched on again
// where it then stands (its tweens and animations kept moving it meanwhile). A car covers aheadMetres in
// seconds, so every body is back long before anything can touch it, and its triggers report
// the car's enter as before. Until then Bullet had tested each of these bodies' triggers
// against the road's triangles every step, the end field's row of figures most of all.
// One per gameplay scene; it looks again every checkEvery seconds of game time, and also
// parks what is built later (the end field's figures come one by one).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class MissionContext;

class DistanceActivation : public engine::Behaviour {
 public:
  /// How far beyond the leading car a body waits out of the physics.
  float aheadMetres = 120.f;
  /// Seconds of game time between two looks.
  float checkEvery = 0.25f;

  void Update() override;
  /// One look: parks what lies far ahead, wakes what the leading car has come near.
  void Look();
  /// Bodies waiting out of the physics right now.
  int Waiting() const { return static_cast<int>(parked_.size()); }

 private:
  struct Parked {
    engine::WeakRef<engine::Rigidbody> body;
    std::vector<engine::WeakRef<engine::Collider>> colliders;
  };
  void WakeNear(float wakeZ);
  void ParkFar(float wakeZ, const MissionContext& mission);

  float sinceCheck_ = 0.f;
  std::vector<Parked> parked_;
};

}  // namespace game
