/*
 * Moves the chase rig after the car and shakes the camera on request. Follow writes the rig's own
 * position and Shake the local position of MainCam, both from LateUpdate and only while the car
 * exists. SmoothDampStep keeps its speed in the caller's velocity argument, so each thing it moves
 * needs its own.
 */
#include "game/vehicles/CameraFollower.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/vehicles/MissionContext.h"

namespace game {

using engine::Vec3;

Vec3 SmoothDampStep(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime) {
  // A step without time has to leave early, because the overshoot branch divides by deltaTime.
  if (deltaTime <= 0.f) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  // Cheap, accurate approximation of exp(-x) for the spring's decay.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec3 change = current - target;
  const Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vec3 output = target + (change + temp) * decay;
  // Never overshoot the target: the spring lands on it instead.
  if (glm::dot(target - current, output - target) > 0.f) {
    output = target;
    // output equals target by now, so this brings the spring to rest.
    velocity = (output - target) / deltaTime;
  }
  return output;
}

void CameraFollower::StartFollowCar() {
  if (!Manager || !Manager->DrivenCar()) return;
  carTarget = Manager->DrivenCar();
  transform.SetPosition(carTarget->transform.Position());
}

void CameraFollower::ShakeCamera() {
  if (!MainCam) return;
  CamPos = MainCam->transform.LocalPosition();
  startShake = true;
}

void CameraFollower::LateUpdate() {
  // A destroyed car leaves the rig where it is.
  if (!carTarget || carTarget->IsDestroyQueued()) return;
  const float dt = engine().time.deltaTime;
  Follow(dt);
  if (startShake) Shake(dt);
}

void CameraFollower::Follow(float dt) {
  const Vec3 c = carTarget->transform.Position();
  const Vec3 r = transform.Position();
  // At heightDamping 2 a 0.02 s frame closes 4% of the height gap; the clamp keeps a long frame
  // from passing the goal height.
  const float k = std::clamp(heightDamping * dt, 0.f, 1.f);
  const float h = r.y + (c.y + CamOffset.y - r.y) * k;
  const Vec3 goal(0.f, h, c.z + CamOffset.z);
  transform.SetPosition(SmoothDampStep(r, goal, carVelocity, smoothFollowTime * dt, dt));
}

void CameraFollower::Shake(float dt) {
  if (!MainCam) return;
  if (shakeDuration > 0.f) {
    MainCam->transform.SetLocalPosition(CamPos + engine().random.InsideUnitSphere() * shakeIntensity);
    // The countdown is scaled, so a duration of 0.5 at factor 0.5 lasts about 1 s.
    shakeDuration -= dt * shakeMultiplayFactor;
  } else {
    startShake = false;
    // Refilled for the next shake, which at factor 0.5 then lasts about 0.6 s.
    shakeDuration = 0.3f;
    MainCam->transform.SetLocalPosition(CamPos);
  }
}

}  // namespace game
