#pragma once
// A path animation: moves its object back and forth along a polyline of local points at
// a steady speed, for ever, until it is killed (a drum rolling across the road).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class PathTween : public engine::Behaviour {
 public:
  /// The path in the parent's frame; the object starts at the first point.
  std::vector<engine::Vec3> points;
  /// Seconds from the first point to the last (and as long back).
  float duration = 2.f;
  /// Seconds into the first run, so drums of one row do not move in step.
  float startOffset = 0.f;

  /// Stops the animation for good; the object stays where it is.
  void Kill();
  bool IsAlive() const { return alive_; }
  /// The point `seconds` into the back-and-forth run.
  engine::Vec3 PositionAt(float seconds) const;

  void Start() override;
  void Update() override;

 private:
  float elapsed_ = 0.f;
  bool alive_ = true;
};

}  // namespace game
