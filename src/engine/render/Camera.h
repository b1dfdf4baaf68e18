#pragma once
// A perspective camera on a scene object: it looks along the object's +z with +y up.
// The first enabled camera tagged "MainCamera" (or else the first enabled one) renders the
// screen; a camera kept for a ModelView (the garage's turning stand) draws only inside that
// window of the UI, and only the layers of its culling mask.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

class Camera : public Behaviour {
 public:
  float fieldOfView = 60.f;  ///< vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  /// Clear colour when the scene has no sky material.
  Vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
  /// Layers drawn: bit n for layer n.
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  /// Draws only through the UI's model views, never the whole screen.
  bool uiViewOnly = false;

  /// True when objects on `layer` are drawn by this camera.
  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

  /// World to GL view space: the camera's right is +x, its up +y, and it looks down -z.
  Mat4 ViewMatrix() const;
  /// Camera to clip space for a viewport of width / height = `aspect`.
  Mat4 ProjectionMatrix(float aspect) const;
  /// Viewport coordinates of a world point: x, y in 0..1 from the bottom left, z the
  /// distance in front of the camera (negative behind it).
  Vec3 WorldToViewportPoint(const Vec3& world, float aspect) const;

  /// The camera that renders, or null when the scene has none. It looks only at the
  /// cameras switched on now (EnabledComponents), not at every object of the scene: the
  /// renderer asks once a frame.
  static Camera* Main(const Engine& engine);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
