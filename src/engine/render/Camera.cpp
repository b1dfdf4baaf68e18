#include "engine/render/Camera.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// The cameras of an engine that are active and enabled, in no particular order.
struct ActiveCameras {
  std::vector<Camera*> cameras;
};

// Whether `a` comes before `b` in a search over all objects: by the objects' creation, then
// by the components' order on one object.
bool SearchedBefore(const Camera& a, const Camera& b) {
  if (&a.gameObject != &b.gameObject) return a.gameObject.CreationOrder() < b.gameObject.CreationOrder();
  for (const auto& component : a.gameObject.Components()) {
    if (component.get() == &a) return true;
    if (component.get() == &b) return false;
  }
  return false;
}

}  // namespace

void Camera::OnEnable() {
  auto* active = engine().services.Get<ActiveCameras>();
  if (!active) active = &engine().services.Own(std::make_unique<ActiveCameras>());
  active->cameras.push_back(this);
}

void Camera::OnDisable() {
  if (auto* active = engine().services.Get<ActiveCameras>()) std::erase(active->cameras, this);
}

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
  const auto* active = engine.services.Get<ActiveCameras>();
  if (!active) return nullptr;
  // The first tagged "MainCamera" in search order, else the first of all.
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  for (Camera* camera : active->cameras) {
    if (camera->uiViewOnly || camera->gameObject.IsDestroyQueued()) continue;
    if (!first || SearchedBefore(*camera, *first)) first = camera;
    if (camera->gameObject.CompareTag("MainCamera") && (!tagged || SearchedBefore(*camera, *tagged))) tagged = camera;
  }
  return tagged ? tagged : first;
}

}  // namespace engine
