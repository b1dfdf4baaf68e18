#pragma once
// Hides far scenery: while the camera is further than hideDistance from objectToHide the
// object is hidden, and it shows again once the camera is at or within that distance.
// It sits beside the object it hides (hiding itself would stop its own checks).
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class LODController : public engine::Behaviour {
 public:
  /// The viewer; the main camera when not set.
  engine::SceneObject* cameraTransform = nullptr;
  engine::SceneObject* objectToHide = nullptr;
  float hideDistance = 100.f;
  bool isShow = true;
  /// Last measured distance to the camera.
  float distanceToCamera = 0.f;

  void Start() override;
  void Update() override;
};

}  // namespace game
