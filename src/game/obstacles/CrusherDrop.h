#pragma once
// A heavy block over the road that keeps a steady rhythm: it hangs up high, slams down
// onto the road, rests there and winches back up. A car under it when it comes down (or
// while it rests) is crushed: the block takes `crushDamage` off its allowance, enough to
// wreck a car driven into it at the wrong moment. The rhythm runs on the mission's own
// clock from the first press of the pedal (it hangs still before), so it meets a car at the
// same point each time the level is played, and a player (and the bot) can read from the
// block's height when the way is clear.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

class CrusherDrop : public engine::Behaviour {
 public:
  /// The moving block; its local y is its underside's height above the road.
  engine::SceneObject* block = nullptr;
  /// One cycle: hanging, falling, resting, rising (seconds, at pace 1).
  float hangSeconds = 1.3f;
  float fallSeconds = 0.25f;
  float restSeconds = 0.75f;
  float riseSeconds = 1.1f;
  /// Seconds into its cycle when play starts, so blocks of one level fall out of step.
  float phase = 0.f;
  /// Height of the block's underside when up.
  float raisedHeight = 4.2f;
  /// Half the block's footprint across (x) and along (z) the road, metres.
  engine::Vec2 halfFootprint{4.f, 1.6f};
  /// What a crush takes off the car's allowance.
  float crushDamage = 100.f;
  /// Cars up to this tall fit under the block; below this height it crushes.
  static constexpr float kCarClearance = 1.6f;

  float CycleSeconds() const { return hangSeconds + fallSeconds + restSeconds + riseSeconds; }
  /// The clock its beat runs on: seconds of play in the mission now loaded.
  static double BeatClock();
  /// The underside's height at `t` seconds of play.
  float HeightAt(double t) const;
  /// True when the block is low enough to crush a car at `t` seconds of play.
  bool ClosedAt(double t) const { return HeightAt(t) < kCarClearance; }
  /// True when the block is low enough to crush at some time in [from, to].
  bool ClosedDuring(double from, double to) const;
  /// Whether a point (a car's centre) lies under the block, the car's own half length and
  /// width added.
  bool Covers(const engine::Vec3& world, const engine::Vec2& carHalfSize) const;

  void FixedUpdate() override;

 private:
  double CycleTime(double t) const;
  void CrushThePlayerUnderIt(double t);

  long crushedCycle_ = -1;
};

}  // namespace game
