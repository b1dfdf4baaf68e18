/*
 * Swaps a pane for its broken version on the first car that enters. Without a mission the pane
 * still breaks, but with no vibration or sound.
 */
#include "game/obstacles/GlassBrokeAction.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animator.h"
#include "game/vehicles/MissionContext.h"

namespace game {

void GlassBrokeAction::Start() { tempPosForBrokenItem = transform.Position(); }

void GlassBrokeAction::CarTriggerAction(CarPhysics&) {
  if (isEnter) return;
  isEnter = true;
  MissionContext* manager = MissionContext::Current();
  if (manager) manager->Vibrate();
  if (animatorObj) {
    animatorObj->SetEnabled(false);
    // Read again because the animator may have moved the pane since Start.
    tempPosForBrokenItem = transform.Position();
  }
  // The collider goes before the pieces are spawned in the same place.
  if (auto* collider = gameObject.GetComponent<engine::Collider>()) collider->SetEnabled(false);
  auto* look = gameObject.GetComponent<engine::MeshRenderer>();
  if (look) look->SetEnabled(false);
  if (manager && brokenClip) manager->PlayImpact(brokenClip, clipVolume);
  engine().Instantiate(brokenPrefab, tempPosForBrokenItem, engine::Quat(1.f, 0.f, 0.f, 0.f));
  // A pane drawn by its children has nothing of its own to switch off: hide it whole.
  if (!look) gameObject.SetActive(false);
}

}  // namespace game
