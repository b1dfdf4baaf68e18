/*
 * Sweeps the physics bodies at intervals and disables those far enough behind. Update gathers game
 * time and calls FreezeLeftBehind, which takes the rearmost z of camera, driven car and rival as
 * its limit and then filters the bodies one by one. Without a driven car or a camera a sweep
 * changes nothing.
 */
#include "game/obstacles/LeftBehindFreezer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/obstacles/CarriedColliders.h"
#include "game/vehicles/MissionContext.h"

namespace game {

namespace {
// A piece still flying forward faster than this (m/s) may yet come back into view.
constexpr float kStillFlyingForward = 2.f;
}  // namespace

void LeftBehindFreezer::Update() {
  sinceCheck_ += engine().time.deltaTime;
  if (sinceCheck_ < checkEvery) return;
  // The surplus over checkEvery is dropped, so one long frame causes a single sweep.
  sinceCheck_ = 0.f;
  FreezeLeftBehind();
}

int LeftBehindFreezer::FreezeLeftBehind() {
  MissionContext* mission = MissionContext::Current();
  engine::Camera* camera = camera_.Get();
  if (!camera || !camera->IsActiveAndEnabled()) camera_ = camera = engine::Camera::Main(engine());
  const engine::SceneObject* car = mission ? mission->DrivenCar() : nullptr;
  if (!car || !camera) return 0;
  const engine::SceneObject* rival = mission->RacingRival();
  const engine::Vec3 eye = camera->gameObject.transform.Position();
  const engine::Vec3 looking = camera->gameObject.transform.Forward();
  float rearZ = std::min(eye.z, car->transform.Position().z);
  // With the eye at z 90, the car at 100 and a rival at 60, rearZ is 60, so at 20 m only bodies at
  // z 40 or less go on.
  if (rival) rearZ = std::min(rearZ, rival->transform.Position().z);
  int frozenNow = 0;
  // A copy: a body switched off leaves the world's list.
  const std::vector<engine::Rigidbody*> bodies = engine::PhysicsWorld::Of(engine()).Bodies();
  for (engine::Rigidbody* body : bodies) {
    if (!body->IsKinematic() && body->Velocity().z > kStillFlyingForward) continue;
    const engine::Vec3 at = body->transform.Position();
    if (at.z > rearZ - behindMetres) continue;
    // The dot product is the signed distance along the view: −25 passes, −10 keeps the body.
    if (glm::dot(at - eye, looking) > -behindMetres) continue;
    if (IsPartOfACar(body->gameObject, *mission)) continue;
    for (engine::Collider* collider : CollidersCarriedBy(*body)) collider->SetEnabled(false);
    body->SetEnabled(false);
    ++frozenNow;
  }
  frozen_ += frozenNow;
  return frozenNow;
}

}  // namespace game
