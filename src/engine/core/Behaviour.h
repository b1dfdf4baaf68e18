#pragma once
// A component on a scene object. Every component, from a game script to a rigid body or a
// mesh renderer, is a Behaviour and overrides only the callbacks it needs; a tick that is
// not overridden is never called again after its first call.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class SceneObject;
class Transform;
class Collider;
struct Collision;

class Behaviour : public EngineObject {
 public:
  /// Components are created by SceneObject::AddComponent, which tells this constructor
  /// whose component it is; game classes need no constructor of their own.
  Behaviour();
  ~Behaviour() override;

  SceneObject& gameObject;
  Transform& transform;
  Engine& engine() const;

  bool Enabled() const { return enabled_; }
  /// Switches the behaviour on or off; off means no ticks, and OnDisable/OnEnable run.
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, and told so through OnEnable.
  bool IsActiveAndEnabled() const { return activeAndEnabled_; }

  // Callbacks, in lifecycle order.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { tickMask_ &= ~kFixedTick; }
  virtual void Update() { tickMask_ &= ~kFrameTick; }
  virtual void LateUpdate() { tickMask_ &= ~kLateTick; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnTriggerEnter(Collider& other) {}

  /// Starts a step routine owned by this behaviour; 0 when it finished at once.
  RoutineId StartRoutine(Routine routine);
  /// Starts a step routine that StopRoutine(name) can stop.
  RoutineId StartRoutine(std::string name, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();

  /// Makes `method` callable by name through Invoke; do it once, in Awake or earlier.
  void RegisterInvokable(std::string name, std::function<void()> method);
  /// Calls the registered method `name` after `seconds` of scaled time.
  void Invoke(const std::string& name, float seconds);
  void InvokeRepeating(const std::string& name, float delay, float repeatRate);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;
  /// Runs the registered method now; unknown names are reported, not fatal.
  void CallInvokable(const std::string& name);

  /// Wraps `fn` so that it runs only while this behaviour is alive.
  template <class F>
  auto Guarded(F fn) {
    return [self = WeakRef<Behaviour>(this), fn = std::move(fn)](auto&&... args) mutable {
      if (self.Get()) fn(std::forward<decltype(args)>(args)...);
    };
  }

  // Tick masks, public for the engine's loop.
  static constexpr std::uint8_t kFixedTick = 1;
  static constexpr std::uint8_t kFrameTick = 2;
  static constexpr std::uint8_t kLateTick = 4;
  bool WantsTick(std::uint8_t tick) const { return started_ && activeAndEnabled_ && (tickMask_ & tick); }
  /// Whether Start has run.
  bool HasStarted() const { return started_; }

 private:
  friend class SceneObject;
  friend class Engine;

  std::unordered_map<std::string, std::function<void()>> invokables_;
  std::size_t registryIndex_ = static_cast<std::size_t>(-1);
  std::uint8_t tickMask_ = kFixedTick | kFrameTick | kLateTick;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool activeAndEnabled_ = false;
  bool destroyQueued_ = false;
};

/// Every component is a Behaviour; the alias reads better for ones without script logic.
using Component = Behaviour;

}  // namespace engine
