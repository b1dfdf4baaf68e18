#pragma once
// Keeps a UI element over a point of the 3D world, as a car's floating health bar: every
// late tick it puts the element's anchor where the main camera sees `target`, and hides
// the element while the point is behind the camera.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class ScreenFollower : public engine::Behaviour {
 public:
  /// The world point followed (the health bar's holder above a car).
  engine::Transform* target = nullptr;
  /// The element placed; it must sit on a canvas that fills the screen.
  engine::RectTransform* follower = nullptr;

  void LateUpdate() override;

 private:
  /// The camera that renders, looked up again only once it is gone or switched off.
  const engine::Camera* ViewingCamera();

  engine::WeakRef<engine::Camera> camera_;
};

}  // namespace game
