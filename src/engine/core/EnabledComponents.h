#pragma once
// The components of one kind that are active and enabled now, for the few kinds something
// asks for every frame (the cameras, the mesh renderers): a search over every object of the
// scene with a dynamic_cast per component cost more than the frame's own work with them.
// A component joins in its OnEnable and leaves in its OnDisable:
//
//   void Camera::OnEnable() { EnabledComponents<Camera>::Of(engine()).Add(*this); }
//   void Camera::OnDisable() { EnabledComponents<Camera>::Of(engine()).Remove(*this); }
//   for (Camera* c : EnabledComponents<Camera>::InSearchOrder(engine)) ...
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
class EnabledComponents {
 public:
  /// The engine's list for T, made on first use.
  static EnabledComponents& Of(Engine& engine) {
    if (auto* list = engine.services.Get<EnabledComponents>()) return *list;
    return engine.services.Own(std::make_unique<EnabledComponents>());
  }

  /// The enabled components in the order Engine::FindObjectsOfType<T> lists them: by their
  /// objects' creation, then by the components' order on one object. Sorted again only after
  /// a change that broke the order.
  static const std::vector<T*>& InSearchOrder(const Engine& engine) {
    static const std::vector<T*> kNone;
    auto* list = engine.services.Get<EnabledComponents>();
    return list ? list->Sorted() : kNone;
  }

  /// Whether `a` comes before `b` in that order. Never true of a component and itself: the
  /// sort needs a strict order, and LLVM's std::sort (the browser build's) ran past the end
  /// of the list on a comparison that said a component came before itself.
  static bool SearchedBefore(const T& a, const T& b) {
    if (&a == &b) return false;
    if (&a.gameObject != &b.gameObject) return a.gameObject.CreationOrder() < b.gameObject.CreationOrder();
    for (const auto& component : a.gameObject.Components()) {
      if (component.get() == &a) return true;
      if (component.get() == &b) return false;
    }
    return false;
  }

  void Add(T& component) {
    if (!items_.empty() && !SearchedBefore(*items_.back(), component)) sorted_ = false;
    items_.push_back(&component);
  }
  void Remove(T& component) {
    const auto it = std::find(items_.begin(), items_.end(), &component);
    if (it == items_.end()) return;
    // The last one takes its place: a scene torn down removes thousands one by one.
    const bool wasLast = it + 1 == items_.end();
    *it = items_.back();
    items_.pop_back();
    if (!wasLast) sorted_ = false;
  }

 private:
  const std::vector<T*>& Sorted() {
    if (!sorted_) {
      std::sort(items_.begin(), items_.end(), [](const T* a, const T* b) { return SearchedBefore(*a, *b); });
      sorted_ = true;
    }
    return items_;
  }

  std::vector<T*> items_;
  bool sorted_ = true;
};

}  // namespace engine
