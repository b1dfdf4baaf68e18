#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() { RectTransform::Ensure(gameObject); }

RectTransform& Graphic::Rect() { return RectTransform::Ensure(gameObject); }

const RectTransform* Graphic::FindRect() const { return gameObject.GetComponent<RectTransform>(); }

}  // namespace engine
