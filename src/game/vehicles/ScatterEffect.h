#pragma once
// A small particle-like effect made of the object's child pieces: each time the object is
// shown, every piece starts at its authored spot and flies off with its own velocity,
// falling under `gravity` and growing by `growthPerSecond`. A one-shot effect (glass
// shards) hides itself when its `lifetime` is over, so showing it again replays it; a
// looping one (smoke) starts over until it is hidden.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class ScatterEffect : public engine::Behaviour {
 public:
  /// Velocity of each child piece, in the effect's own frame, in child order.
  std::vector<engine::Vec3> velocities;
  /// Acceleration added to every piece, in the effect's own frame (m/s²).
  engine::Vec3 gravity{0.f, -9.81f, 0.f};
  /// Scale gained per second, as a fraction of the authored scale.
  float growthPerSecond = 0.f;
  /// Seconds one run lasts.
  float lifetime = 1.f;
  /// Start over at the end of a run instead of hiding.
  bool loop = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  /// Seconds into the current run.
  float Age() const { return age_; }

 private:
  void Place();

  struct Piece {
    engine::Vec3 position{0.f};
    engine::Vec3 scale{1.f};
  };
  std::vector<Piece> authored_;
  float age_ = 0.f;
};

}  // namespace game
