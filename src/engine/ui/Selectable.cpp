/*
 * Tracks whether a control can be used and tints its target graphic to match. The usability test
 * and the reason text come from one chain of checks, so they cannot disagree.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
  RectTransform::Ensure(gameObject);
  // A graphic assigned before this runs is kept; when none is found either, RefreshTint does
  // nothing.
  if (!targetGraphic.Get()) targetGraphic = gameObject.GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() { OnDeactivated(); }

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  RefreshTint();
}

bool Selectable::IsUsable() const { return UnusableReason()[0] == '\0'; }

const char* Selectable::UnusableReason() const {
  if (!gameObject.ActiveInHierarchy()) return "inactive";
  if (!Enabled()) return "disabled";
  if (!interactable_) return "not interactable";
  return "";
}

RectTransform& Selectable::Rect() { return RectTransform::Ensure(gameObject); }

void Selectable::RefreshTint() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  // Not interactable wins over pressed, so a control switched off under a finger takes the
  // disabled tint at once.
  if (!interactable_) {
    graphic->SetTint(colors.disabled);
  } else {
    graphic->SetTint(ShowsPressed() ? colors.pressed : colors.normal);
  }
}

}  // namespace engine
