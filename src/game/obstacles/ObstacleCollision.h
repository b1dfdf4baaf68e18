#pragma once
// A wall block, a crate or a stack of boxes that comes loose when a car runs into it.
// Hit directly (a collision faster than a brush) the block itself is freed and, as set,
// pushed forward or thrown forward and up in proportion to the impact speed. Entered
// through its trigger, every direct child (the boxes of a stack) turns solid and free.
// Either way it reacts once and stays spent.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace game {

class ObstacleCollision : public engine::Behaviour {
 public:
  /// The block moves under an animator, stopped on impact.
  bool isAnimated = false;
  /// Push the freed block (or each freed box) forward by ForceToApply.
  bool isAppliedForce = false;
  /// Throw the block forward and up in proportion to the impact speed.
  bool isUpwardForce = false;
  /// One-shot flag.
  bool isHit = false;
  engine::AudioClipPtr brokenClip;
  float clipVolume = 0.5f;
  /// Impulse size, N·s.
  float ForceToApply = 100.f;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void StopAnimation();
  void FreeChildren();
  void PlayBrokenClip();
};

}  // namespace game
