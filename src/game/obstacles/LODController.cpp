/*
 * Measures the camera's distance to an object every frame and calls SetActive only when that
 * distance crosses the limit, with isShow remembering the side.
 */
#include "game/obstacles/LODController.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace game {

void LODController::Start() {
  // An assigned viewer wins over the main camera.
  if (cameraTransform) return;
  if (engine::Camera* main = engine::Camera::Main(engine())) cameraTransform = &main->gameObject;
}

void LODController::Update() {
  if (!cameraTransform || !objectToHide) return;
  distanceToCamera = glm::distance(objectToHide->transform.Position(), cameraTransform->transform.Position());
  if (distanceToCamera > hideDistance) {
    if (isShow) {
      objectToHide->SetActive(false);
      isShow = false;
    }
  } else if (!isShow) {
    objectToHide->SetActive(true);
    isShow = true;
  }
}

}  // namespace game
