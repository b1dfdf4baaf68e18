#include "engine/render/Camera.h"

#include "engine/core/Engine.h"

namespace engine {

Mat4 Camera::ViewMatrix() const {
  const Vec3 eye = transform.Position();
  return glm::lookAt(eye, eye + transform.Forward(), transform.Up());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(glm::radians(fieldOfView), aspect > 0.f ? aspect : 1.f, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world, float aspect) const {
  const Vec4 view = ViewMatrix() * Vec4(world, 1.f);
  const Vec4 clip = ProjectionMatrix(aspect) * view;
  const float depth = -view.z;  // GL cameras look down -z
  if (std::abs(clip.w) < 1e-6f) return Vec3(0.5f, 0.5f, depth);
  const Vec3 ndc = Vec3(clip) / clip.w;
  return Vec3(ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depth);
}

Camera* Camera::Main(const Engine& engine) {
  Camera* first = nullptr;
  for (Camera* camera : engine.FindObjectsOfType<Camera>()) {
    if (!camera->IsActiveAndEnabled()) continue;
    if (camera->gameObject.CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

}  // namespace engine
