#pragma once
// The sun: a directional light shining along its object's +z. The renderer uses the
// first enabled one it finds.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional };

class Light : public Behaviour {
 public:
  LightType type = LightType::Directional;
  Vec4 color{1.f, 0.96f, 0.9f, 1.f};
  float intensity = 1.f;

  /// World direction the light travels in.
  Vec3 Direction() const;
};

}  // namespace engine
