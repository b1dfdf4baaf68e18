/*
 * Acts once: the first hit that passes IsPlayerHit sets isHit and vibrates the phone, and the flag
 * is spent even without a current mission.
 */
#include "game/obstacles/HurdleCollision.h"

#include "engine/physics/Collision.h"
#include "game/vehicles/MissionContext.h"
#include "game/obstacles/ObstacleContact.h"

namespace game {

void HurdleCollision::OnCollisionEnter(const engine::Collision& collision) {
  if (isHit || !ObstacleContact::IsPlayerHit(collision)) return;
  isHit = true;
  if (MissionContext* mission = MissionContext::Current()) mission->Vibrate();
}

}  // namespace game
