/*
 * Reacts once to the player's car: the drum stops following its path and is thrown up as a free
 * body.
 */
#include "game/obstacles/DrumAction.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/MissionContext.h"
#include "game/obstacles/ObjectRotation.h"
#include "game/obstacles/ObstacleContact.h"
#include "game/obstacles/PathTween.h"

namespace game {

void DrumAction::OnCollisionEnter(const engine::Collision& collision) {
  if (isCollision || !ObstacleContact::IsPlayer(collision)) return;
  isCollision = true;
  if (MissionContext* mission = MissionContext::Current()) mission->Vibrate();
  // The path is stopped before the body is freed, so that the two do not both move the drum.
  if (pathTween) pathTween->Kill();
  if (auto* body = gameObject.GetComponent<engine::Rigidbody>()) {
    ObstacleContact::Release(*body, engine::math::kUp * kKnockUpImpulse);
  }
  // The child count is checked first because the spinning shell is optional; a drum without
  // children just flies.
  if (transform.ChildCount() > 0) {
    if (auto* spin = transform.GetChild(0).Owner().GetComponent<ObjectRotation>()) spin->SetEnabled(false);
  }
}

}  // namespace game
