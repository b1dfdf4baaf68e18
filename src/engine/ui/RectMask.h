#pragma once
// Clips everything below its object to the object's rectangle: the car list scrolls
// inside its frame, and a card outside the frame can neither be seen nor tapped.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {

class RectTransform;

class RectMask : public Behaviour {
 public:
  ~RectMask() override;
  void Awake() override;

 private:
  WeakRef<RectTransform> attachedTo_;
};

}  // namespace engine
