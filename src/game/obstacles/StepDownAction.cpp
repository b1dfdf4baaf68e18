/*
 * Starts one eased move of the step on the first car's entry, changing its local height while
 * keeping its local x and z.
 */
#include "game/obstacles/StepDownAction.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void StepDownAction::CarTriggerAction(CarPhysics&) {
  if (isEnter) return;
  isEnter = true;
  if (!objToMove) return;
  engine::Vec3 to = objToMove->transform.LocalPosition();
  to.y = kSunkLocalY;
  engine::Tweens(engine()).MoveLocal(objToMove->transform, to, kSinkSeconds).SetEase(engine::Ease::OutBack);
}

}  // namespace game
