#pragma once
// Weak handles to engine objects. Anything that can outlive its target (tween completions,
// ad rewards, HTTP completions, delayed calls) holds one of these instead of a raw pointer:
// once the target is destroyed Get() returns null and the call is skipped.
#include <memory>

namespace engine {

struct LifeToken {};

/// Base of everything a handle can point at: scene objects and their components.
class EngineObject {
 public:
  EngineObject() : life_(std::make_shared<LifeToken>()) {}
  virtual ~EngineObject() = default;
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;

  /// Watches this object's lifetime; expires when the object is freed.
  std::weak_ptr<LifeToken> LifeWatch() const { return life_; }

 private:
  std::shared_ptr<LifeToken> life_;
};

/// A pointer that knows when its target died.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* target) : target_(target) {  // NOLINT: implicit on purpose, like a pointer
    if (target) watch_ = target->LifeWatch();
  }
  /// The target, or null once it was destroyed (or was never set).
  T* Get() const { return watch_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const WeakRef& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<LifeToken> watch_;
};

}  // namespace engine
