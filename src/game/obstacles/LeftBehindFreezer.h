#pragma once
// Takes out of the physics what the race has left behind for good: a body (debris, a wall
// the car went past, a part that broke off) that lies behind every car and behind the
// camera's view by more than behindMetres. No car drives back and the camera never turns
// round to it, but Bullet kept testing each such piece against the road's triangles every
// step. The piece stays drawn where it came to lie; only its body and its colliders go.
// One per gameplay scene; it looks again every checkEvery seconds of game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

namespace game {

class LeftBehindFreezer : public engine::Behaviour {
 public:
  /// How far behind the rearmost car and behind the camera's view plane a body must lie.
  float behindMetres = 20.f;
  /// Seconds of game time between two looks.
  float checkEvery = 0.5f;

  void Update() override;
  /// One look: freezes every body left behind now. Returns how many it froze.
  int FreezeLeftBehind();
  /// Bodies frozen since the scene was built.
  int Frozen() const { return frozen_; }

 private:
  engine::WeakRef<engine::Camera> camera_;
  float sinceCheck_ = 0.f;
  int frozen_ = 0;
};

}  // namespace game
