/*
 * Registers the mask on its RectTransform; destruction clears that entry only while it still names
 * this mask.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectMask::~RectMask() {
  if (RectTransform* rect = attachedTo_.Get(); rect && rect->Mask() == this) rect->SetMask(nullptr);
}

void RectMask::Awake() {
  RectTransform& rect = RectTransform::Ensure(gameObject);
  rect.SetMask(this);
  attachedTo_ = &rect;
}

}  // namespace engine
