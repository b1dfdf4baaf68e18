#pragma once
// An entity of the scene: a name, a tag, a layer, an active flag, a transform and its
// components. Objects are made and destroyed through the Engine.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;

class SceneObject : public EngineObject {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject() override;

  Transform transform;
  Engine& engine() const { return engine_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Shows or hides the object and its children; behaviours get OnEnable/OnDisable.
  void SetActive(bool active);
  /// True once Destroy was called on this object or an ancestor.
  bool IsDestroyQueued() const { return destroyQueued_; }

  /// Adds a component of type T; its Awake and OnEnable run now if the object is active
  /// (or when the scene build that adds it finishes).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Behaviour");
    SetConstructingOwner(this);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    SetConstructingOwner(nullptr);
    T& ref = *component;
    // Known from the type: a class that declares its own OnTriggerEnter listens for
    // trigger entries, so the physics world keeps the pairs it could hear of.
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Behaviour::*)(Collider&)>) {
      ++triggerListeners_;
      NoteTriggerListenerAdded();
    }
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }
  /// The first T on this object or a descendant, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform.Children()) {
      if (T* t = child->Owner().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  /// The first T on this object or an ancestor.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->Parent()) {
      if (T* c = t->Owner().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& Components() const { return components_; }
  /// How many components ever added to this object handle OnTriggerEnter. It only grows
  /// (a removed listener still counts), so a change always means a new listener.
  int TriggerListeners() const { return triggerListeners_; }
  /// Grows whenever any object gains a trigger listener: while it stands still, no object's
  /// TriggerListeners() moved.
  static std::uint64_t TriggerListenersAdded();

  /// Where this object stands in the engine's creation order (smaller: made earlier), the
  /// order in which searches over all objects meet it.
  std::size_t CreationOrder() const { return registryIndex_; }

  /// Called by Transform when the parent changed: the hierarchy's active state may differ.
  void OnParentChanged();
  static SceneObject* ConstructingOwner();

 private:
  friend class Engine;
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    for (Transform* child : transform.Children()) child->Owner().CollectInChildren<T>(found, includeInactive);
  }
  static void SetConstructingOwner(SceneObject* owner);
  static void NoteTriggerListenerAdded();
  void Attach(std::unique_ptr<Behaviour> component);
  void RefreshActiveInHierarchy();

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyQueued_ = false;
  bool persistent_ = false;
  std::size_t registryIndex_ = 0;
  int triggerListeners_ = 0;
  std::vector<std::unique_ptr<Behaviour>> components_;
};

}  // namespace engine
