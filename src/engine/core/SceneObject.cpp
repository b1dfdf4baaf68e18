#include "engine/core/SceneObject.h"

#include <atomic>

#include "engine/core/Engine.h"

namespace engine {
namespace {
thread_local SceneObject* constructingOwner = nullptr;
// Engines may run on several threads (tests do); the count is only ever compared.
std::atomic<std::uint64_t> triggerListenersAdded{0};
}  // namespace

SceneObject::SceneObject(Engine& engine, std::string name) : transform(*this), engine_(engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::ConstructingOwner() { return constructingOwner; }
void SceneObject::SetConstructingOwner(SceneObject* owner) { constructingOwner = owner; }

std::uint64_t SceneObject::TriggerListenersAdded() { return triggerListenersAdded.load(std::memory_order_relaxed); }
void SceneObject::NoteTriggerListenerAdded() { triggerListenersAdded.fetch_add(1, std::memory_order_relaxed); }

void SceneObject::Attach(std::unique_ptr<Behaviour> component) {
  Behaviour& b = *component;
  components_.push_back(std::move(component));
  engine_.OnComponentAttached(b);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void SceneObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void SceneObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform.Parent();
  const bool nowActive = activeSelf_ && (!parent || parent->Owner().ActiveInHierarchy());
  if (nowActive == activeInHierarchy_) return;
  activeInHierarchy_ = nowActive;
  // Parents before children on the way up, children before parents on the way down, so
  // a child never runs while its parent is half switched.
  if (nowActive) engine_.OnActiveInHierarchyChanged(*this);
  const auto children = transform.Children();
  for (Transform* child : children) child->Owner().RefreshActiveInHierarchy();
  if (!nowActive) engine_.OnActiveInHierarchyChanged(*this);
}

}  // namespace engine
