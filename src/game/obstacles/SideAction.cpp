/*
 * Holds a car that enters the trigger, then sets it back on the centre line after a delay.
 * CarTriggerAction records which kind of car it caught and schedules ResetTrigger, which reads
 * those flags, repositions the car and clears isEnter to arm the barrier again.
 */
#include "game/obstacles/SideAction.h"

#include "engine/core/SceneObject.h"
#include "game/vehicles/MissionContext.h"
#include "game/vehicles/AiCarController.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/CarPhysics.h"

namespace game {

// Invoke finds the method by this name, so it must be registered before a car can enter.
void SideAction::Awake() { RegisterInvokable("ResetTrigger", [this] { ResetTrigger(); }); }

void SideAction::CarTriggerAction(CarPhysics& _carPhysics) {
  if (isEnter) return;
  engine::SceneObject& car = _carPhysics.gameObject;
  MissionContext* mission = MissionContext::Current();
  // The component decides the kind of car: AiCarController marks the player's, AiCarPhysics a
  // rival. A car with neither leaves the barrier armed.
  if (car.GetComponent<AiCarController>()) {
    isEnter = true;
    if (mission) mission->HoldPedal(true);
    playerCar = &car;
    isPlayerCar = true;
    Invoke("ResetTrigger", kPlayerHoldSeconds);
  } else if (car.GetComponent<AiCarPhysics>()) {
    isEnter = true;
    rivalCar = &car;
    isRivalCar = true;
    Invoke("ResetTrigger", kRivalHoldSeconds);
  }
}

void SideAction::ResetTrigger() {
  if (MissionContext* mission = MissionContext::Current()) mission->HoldPedal(false);
  if (isPlayerCar && playerCar) {
    const auto* assist = playerCar->GetComponent<AiCarController>();
    PutBack(*playerCar, assist ? assist->carHelperObj : nullptr);
    isPlayerCar = false;
  }
  if (isRivalCar && rivalCar) {
    const auto* driver = rivalCar->GetComponent<AiCarPhysics>();
    PutBack(*rivalCar, driver ? driver->currentWayPoint : nullptr);
    isRivalCar = false;
  }
  isEnter = false;
}

void SideAction::PutBack(engine::SceneObject& car, const engine::SceneObject* guide) {
  const engine::Vec3 at = car.transform.Position();
  // Without a guide point the car goes back on the line where it stands.
  const float z = guide ? guide->transform.Position().z : at.z;
  // A car at (6, 0.5, 120) with its guide at z 130 lands at (0, 1.5, 130), unrotated; the extra
  // metre drops it onto the road.
  car.transform.SetPositionAndRotation(engine::Vec3(0.f, at.y + 1.f, z), engine::Quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace game
