#include "game/vehicles/bombCollision.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/BombLauncher.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {

void bombCollision::Awake() {
  RegisterInvokable("Fizzle", [this] { Detonate(nullptr); });
}

void bombCollision::Start() {
  if (GameManager::instance) GameManager::instance->PlaySoundClip(bombClip, clipVolume);
  if (fuseSeconds > 0.f) Invoke("Fizzle", fuseSeconds);
}

void bombCollision::OnCollisionEnter(const engine::Collision& collision) { Detonate(collision.gameObject); }

engine::SceneObject* bombCollision::LiveTarget() const {
  engine::SceneObject* rival = AttackingTarget.Get();
  return rival && !rival->IsDestroyQueued() ? rival : nullptr;
}

bool bombCollision::IsPartOf(const engine::SceneObject* hit, const engine::SceneObject& rival) {
  // A loose door or bonnet still hanging on the rival is the rival too.
  for (const engine::Transform* t = hit ? &hit->transform : nullptr; t; t = t->Parent()) {
    if (t->Owner().Name() == rival.Name()) return true;
  }
  return false;
}

void bombCollision::Detonate(engine::SceneObject* hit) {
  if (spent_) return;
  spent_ = true;
  CancelInvoke("Fizzle");
  if (engine::SceneObject* rival = LiveTarget()) {
    if (auto* body = rival->GetComponent<engine::Rigidbody>()) body->SetKinematic(false);
    if (IsPartOf(hit, *rival) && GameManager::instance) DestroyRival(*GameManager::instance, *rival);
  }
  engine().Destroy(gameObject);
}

void bombCollision::DestroyRival(GameManager& manager, engine::SceneObject& rival) {
  const engine::Vec3 position = rival.transform.Position();
  const engine::Quat rotation = rival.transform.Rotation();
  if (manager.CurrentLevel && manager.CurrentLevel->rivalSpawnPoint) {
    manager.CurrentLevel->rivalSpawnPoint->transform.SetPositionAndRotation(position, rotation);
  }
  if (auto* driver = rival.GetComponent<AiCarPhysics>()) {
    manager.currentWayPointNo = driver->currentPointIndex;
    manager.progressDistance = driver->progressDistance;
  }
  const int index = manager.randomCar;
  if (index >= 0 && index < static_cast<int>(manager.deadRivals.size())) {
    engine().Instantiate(manager.deadRivals[static_cast<std::size_t>(index)], position, rotation);
  }
  manager.isAgainInstantiate = true;
  manager.CallForRespawnAiCar();
  // The rival's health bar floats free of the car; it must go with it rather than hang
  // over the wreck.
  auto* damage = rival.GetComponent<VehicleDamage>();
  if (damage && damage->healthObj && !damage->healthObj->transform.IsChildOf(rival.transform)) {
    engine().Destroy(*damage->healthObj);
  }
  // Nothing may keep pointing at the destroyed rival until its successor arrives.
  if (manager.activeRivalCar == &rival) manager.activeRivalCar = nullptr;
  auto* launcher = manager.ActiveCar ? manager.ActiveCar->GetComponent<BombLauncher>() : nullptr;
  if (launcher && launcher->target == &rival) launcher->target = nullptr;
  engine().Destroy(rival);
}

}  // namespace game
