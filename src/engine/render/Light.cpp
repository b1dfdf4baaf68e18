/*
 * Normalises the object's forward axis into a unit direction.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace engine {

Vec3 Light::Direction() const { return glm::normalize(transform.Forward()); }

}  // namespace engine
