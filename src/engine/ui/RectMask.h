#pragma once
// Clips everything below its object to the object's rectangle: the car list scrolls
// inside its frame, and a card outside the frame can neither be seen nor tapped.
#include "engine/core/Behaviour.h"

namespace engine {

class RectMask : public Behaviour {};

}  // namespace engine
