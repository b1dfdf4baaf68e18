#pragma once
// The bomb's own view: a small window in a corner of the race screen that shows a thrown
// bomb's whole arc and where it comes down. The bomb tops out 45 m up and lands on the
// rival, frozen far behind by then, while the chase camera keeps looking down the road
// ahead of the player's car; this view frames the bomb and its target together, follows
// them while the bomb flies, holds on the spot of the hit a little while for the
// explosion, and closes.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class BombCam : public engine::Behaviour {
 public:
  /// The camera drawn into the window (it draws nowhere else).
  engine::Camera* lens = nullptr;
  /// The window on the race screen, shown while there is something to watch.
  engine::SceneObject* window = nullptr;
  /// Filled with the sky's colour behind the models, since the window draws no sky.
  engine::Image* backdrop = nullptr;
  /// Where the lens looks from, seen from what it watches (made unit length on use).
  engine::Vec3 viewDirection{0.6f, 0.3f, -0.75f};
  /// Closest the lens comes to what it watches, metres.
  float nearestMetres = 16.f;
  /// Room left around the bomb and its target, as a multiple of their distance.
  float framing = 1.35f;
  /// Seconds the view holds on the spot after the bomb has gone off.
  float holdSeconds = 2.5f;
  /// Smoothing time of the lens's moves, seconds.
  float smoothSeconds = 0.25f;

  /// Starts watching a bomb just thrown at `target`.
  void Watch(engine::SceneObject& bomb, engine::SceneObject& target);
  /// True while the window is up.
  bool Watching() const;

  void LateUpdate() override;

 private:
  void Frame(const engine::Vec3& focus, float spread, float dt, bool snap);
  void Close();

  engine::WeakRef<engine::SceneObject> bomb_;
  engine::WeakRef<engine::SceneObject> target_;
  engine::Vec3 lastBomb_{0.f};
  engine::Vec3 lastTarget_{0.f};
  engine::Vec3 velocity_{0.f};
  float holdLeft_ = 0.f;
};

}  // namespace game
