#include "engine/render/Camera.h"

#include "engine/core/EnabledComponents.h"

namespace engine {

void Camera::OnEnable() { EnabledComponents<Camera>::Of(engine()).Add(*this); }

void Camera::OnDisable() { EnabledComponents<Camera>::Of(engine()).Remove(*this); }

Mat4 Camera::ViewMatrix() const {
  // The camera's own right, up and back axes become view x, y and z. The world shows +x on
  // the right when looking along +z (as level content is authored), which makes this a
  // mirror image of GL's usual view: the renderer flips its front-face winding to match.
  const Vec3 eye = transform.Position();
  const Vec3 r = transform.Right(), u = transform.Up(), f = transform.Forward();
  Mat4 view(1.f);
  for (int i = 0; i < 3; ++i) {
    view[i][0] = r[i];
    view[i][1] = u[i];
    view[i][2] = -f[i];
  }
  view[3] = Vec4(-glm::dot(r, eye), -glm::dot(u, eye), glm::dot(f, eye), 1.f);
  return view;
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
  for (Camera* camera : EnabledComponents<Camera>::InSearchOrder(engine)) {
    if (camera->uiViewOnly || camera->gameObject.IsDestroyQueued()) continue;
    if (camera->gameObject.CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

}  // namespace engine
