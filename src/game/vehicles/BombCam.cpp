/*
 * Keeps a thrown bomb and its target in one shot. Watch stores both and snaps the lens into place,
 * then LateUpdate aims it again through Frame while the window is up. The last positions are
 * stored apart from the weak handles, so there is still a spot to frame once either object is
 * gone. When the bomb goes, a countdown starts, and Close hides the window, which also stops the
 * updates.
 */
#include "game/vehicles/BombCam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "game/vehicles/CameraFollower.h"

namespace game {

using engine::Vec3;

namespace {
// The explosion and the wreck sit about this high over the road.
constexpr float kBurstHeight = 1.f;
}  // namespace

void BombCam::Watch(engine::SceneObject& bomb, engine::SceneObject& target) {
  bomb_ = &bomb;
  target_ = &target;
  lastBomb_ = bomb.transform.Position();
  lastTarget_ = target.transform.Position();
  holdLeft_ = holdSeconds;
  if (backdrop) {
    const engine::RenderSettings& sky = engine::RenderSettings::Of(engine());
    if (sky.skybox) backdrop->color = sky.skybox->skyHorizonColor;
  }
  if (window) window->SetActive(true);
  Frame((lastBomb_ + lastTarget_) * 0.5f, glm::length(lastBomb_ - lastTarget_), 0.f, /*snap=*/true);
}

bool BombCam::Watching() const { return window && window->ActiveSelf(); }

void BombCam::LateUpdate() {
  if (!Watching()) return;
  const float dt = engine().time.deltaTime;
  // A target that is gone or about to go leaves lastTarget_ at its final position.
  if (engine::SceneObject* target = target_.Get(); target && !target->IsDestroyQueued()) {
    lastTarget_ = target->transform.Position();
  }
  engine::SceneObject* bomb = bomb_.Get();
  if (bomb && !bomb->IsDestroyQueued()) {
    lastBomb_ = bomb->transform.Position();
    Frame((lastBomb_ + lastTarget_) * 0.5f, glm::length(lastBomb_ - lastTarget_), dt, false);
    return;
  }
  // The bomb has gone off (or fizzled): hold on the spot where it came down.
  Frame(lastBomb_ + Vec3(0.f, kBurstHeight, 0.f), 0.f, dt, false);
  holdLeft_ -= dt;
  if (holdLeft_ <= 0.f) Close();
}

void BombCam::Frame(const Vec3& focus, float spread, float dt, bool snap) {
  if (!lens) return;
  const float halfView = glm::radians(lens->fieldOfView) * 0.5f;
  // Half the spread, widened by framing, has to fit in half the view angle: 100 m apart at 1.35
  // with a 60 degree field gives 67.5 / 0.577, about 117 m. A spread of 0 falls back to
  // nearestMetres.
  const float distance = std::max(nearestMetres, spread * 0.5f * framing / std::tan(halfView));
  const Vec3 goal = focus + glm::normalize(viewDirection) * distance;
  engine::Transform& eye = lens->transform;
  if (snap) {
    // Speed left from an earlier throw would otherwise carry into the next smoothed step.
    velocity_ = Vec3(0.f);
    eye.SetPosition(goal);
  } else {
    eye.SetPosition(SmoothDampStep(eye.Position(), goal, velocity_, smoothSeconds, dt));
  }
  eye.LookAt(focus);
}

void BombCam::Close() {
  bomb_ = nullptr;
  target_ = nullptr;
  if (window) window->SetActive(false);
}

}  // namespace game
