#include "game/obstacles/LeftBehindFreezer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/vehicles/MissionContext.h"

namespace game {

namespace {

constexpr float kStillFlyingForward = 2.f;  // m/s

bool PartOf(const engine::SceneObject& object, const engine::SceneObject* car) {
  if (!car) return false;
  for (const engine::Transform* t = &object.transform; t; t = t->Parent()) {
    if (&t->Owner() == car) return true;
  }
  return false;
}

}  // namespace

void LeftBehindFreezer::Update() {
  sinceCheck_ += engine().time.deltaTime;
  if (sinceCheck_ < checkEvery) return;
  sinceCheck_ = 0.f;
  FreezeLeftBehind();
}

int LeftBehindFreezer::FreezeLeftBehind() {
  MissionContext* mission = MissionContext::Current();
  engine::Camera* camera = engine::Camera::Main(engine());
  const engine::SceneObject* car = mission ? mission->DrivenCar() : nullptr;
  if (!car || !camera) return 0;
  const engine::SceneObject* rival = mission->RacingRival();
  const engine::Vec3 eye = camera->gameObject.transform.Position();
  const engine::Vec3 looking = camera->gameObject.transform.Forward();
  float rearZ = std::min(eye.z, car->transform.Position().z);
  if (rival) rearZ = std::min(rearZ, rival->transform.Position().z);
  int frozenNow = 0;
  for (engine::SceneObject* object : engine().AllObjects()) {
    if (!object->ActiveInHierarchy()) continue;
    auto* body = object->GetComponent<engine::Rigidbody>();
    if (!body || !body->Enabled()) continue;
    // A piece still flying forward may yet come back into view; it waits until it slows.
    if (!body->IsKinematic() && body->Velocity().z > kStillFlyingForward) continue;
    const engine::Vec3 at = object->transform.Position();
    if (at.z > rearZ - behindMetres) continue;
    if (glm::dot(at - eye, looking) > -behindMetres) continue;
    if (PartOf(*object, car) || PartOf(*object, rival)) continue;
    Freeze(*object, *body);
    ++frozenNow;
  }
  frozen_ += frozenNow;
  return frozenNow;
}

void LeftBehindFreezer::Freeze(engine::SceneObject& object, engine::Rigidbody& body) {
  // The colliders this body carries: its own and those of descendants without a body of their
  // own. Left on, they would fall to the next body up the hierarchy or stand as scenery.
  for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(true)) {
    if (collider->gameObject.GetComponentInParent<engine::Rigidbody>() == &body) collider->SetEnabled(false);
  }
  body.SetEnabled(false);
}

}  // namespace game
