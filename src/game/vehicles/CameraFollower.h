#pragma once
// The chase camera rig: follows the player's car in height and along +z while staying on
// x = 0, so the car's sideways moves are seen from a fixed lateral position. Also offers
// a short random shake and holds the two marker poses the finish sequence moves to.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

class MissionContext;

/// One step of critically damped spring smoothing of `current` towards `target`
/// (no speed limit); `velocity` is the state kept between calls.
engine::Vec3 SmoothDampStep(const engine::Vec3& current, const engine::Vec3& target, engine::Vec3& velocity,
                            float smoothTime, float deltaTime);

class CameraFollower : public engine::Behaviour {
 public:
  MissionContext* Manager = nullptr;
  engine::SceneObject* carTarget = nullptr;
  engine::SceneObject* MainCam = nullptr;
  engine::SceneObject* lerpPos = nullptr;
  engine::SceneObject* finalPos = nullptr;
  engine::Vec3 CamOffset{0.f, 6.f, -11.f};
  float heightDamping = 2.f;
  float smoothFollowTime = 1.f;
  engine::Vec3 carVelocity{0.f};
  float shakeDuration = 0.5f;
  float shakeIntensity = 0.5f;
  float shakeMultiplayFactor = 0.5f;
  engine::Vec3 CamPos{0.f};
  bool startShake = false;

  /// Follows the manager's active car from now on and snaps the rig onto it.
  void StartFollowCar();
  /// Starts a short shake of the camera around its current local position.
  void ShakeCamera();

  void LateUpdate() override;

 private:
  void Follow(float dt);
  void Shake(float dt);
};

}  // namespace game
