#include "game/obstacles/HurdleCollision.h"

#include "engine/physics/Collision.h"
#include "game/mission/GameManager.h"
#include "game/obstacles/ObstacleContact.h"

namespace game {

void HurdleCollision::OnCollisionEnter(const engine::Collision& collision) {
  if (isHit || !ObstacleContact::IsPlayerHit(collision)) return;
  isHit = true;
  if (GameManager::instance) GameManager::instance->Vibrate();
}

}  // namespace game
