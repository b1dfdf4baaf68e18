/*
 * Ties a graphic to its object's RectTransform on waking and unties it on destruction.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::~Graphic() {
  if (RectTransform* rect = attachedTo_.Get()) rect->DetachGraphic(*this);
}

void Graphic::Awake() {
  RectTransform& rect = RectTransform::Ensure(gameObject);
  rect.AttachGraphic(*this);
  attachedTo_ = &rect;
}

RectTransform& Graphic::Rect() { return RectTransform::Ensure(gameObject); }

// Unlike Rect, this never adds a component; without a stored handle it searches the object.
const RectTransform* Graphic::FindRect() const {
  if (const RectTransform* rect = attachedTo_.Get()) return rect;
  return gameObject.GetComponent<RectTransform>();
}

}  // namespace engine
