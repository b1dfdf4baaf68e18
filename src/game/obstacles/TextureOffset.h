#pragma once
// Scrolls the main texture of its renderer along v with game time (a conveyor belt, a
// strip of running water). The renderer gets its own material copy, so other objects
// that share the material stay still.
#include "engine/core/Behaviour.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class TextureOffset : public engine::Behaviour {
 public:
  /// Texture units per second along v.
  float scrollSpeed = 0.5f;
  /// The renderer whose material scrolls (its own when not set).
  engine::MeshRenderer* rend = nullptr;

  void Start() override;
  void Update() override;
};

}  // namespace game
