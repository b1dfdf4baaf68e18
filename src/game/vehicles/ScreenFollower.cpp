/*
 * The target's viewport position serves directly as the follower's anchor, so no pixel conversion
 * is needed. Without a camera the element stays as it was.
 */
#include "game/vehicles/ScreenFollower.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace game {

const engine::Camera* ScreenFollower::ViewingCamera() {
  engine::Camera* camera = camera_.Get();
  if (!camera || !camera->IsActiveAndEnabled()) {
    // Finding the camera walks the whole scene: once, not every frame for every bar.
    camera = engine::Camera::Main(engine());
    camera_ = camera;
  }
  return camera;
}

void ScreenFollower::LateUpdate() {
  if (!target || !follower) return;
  const engine::Camera* camera = ViewingCamera();
  if (!camera) return;
  const engine::Vec2 screen = engine::Ui(engine()).ScreenSize();
  const engine::Vec3 at = camera->WorldToViewportPoint(target->Position(), screen.x / screen.y);
  // Points behind a perspective camera still project to coordinates, so depth has to decide
  // visibility before the anchor is used.
  const bool inFront = at.z > camera->nearClipPlane;
  if (follower->gameObject.ActiveSelf() != inFront) follower->gameObject.SetActive(inFront);
  if (!inFront) return;
  follower->SetAnchor(engine::Vec2(at.x, at.y));
  // A zero offset leaves the anchor alone to decide the place.
  follower->SetAnchoredPosition(engine::Vec2(0.f));
}

}  // namespace game
