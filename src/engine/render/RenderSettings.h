#pragma once
// Scene-wide look: sky, fog and ambient light. One per engine, reached with
// RenderSettings::Of(engine); scene builders set it when they build their scene.
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

class Engine;

class RenderSettings {
 public:
  /// The engine's settings, made with defaults on first use.
  static RenderSettings& Of(Engine& engine);

  /// Sky material (ShaderKind::Sky); without one the camera's background colour shows.
  MaterialPtr skybox;
  bool fog = true;
  Vec4 fogColor{0.75f, 0.82f, 0.9f, 1.f};
  float fogStartDistance = 40.f;
  float fogEndDistance = 260.f;
  Vec4 ambientLight{0.45f, 0.47f, 0.52f, 1.f};

  /// How much fog covers a point at `distance` metres: 0 clear .. 1 fog colour.
  float FogFactor(float distance) const;
};

}  // namespace engine
