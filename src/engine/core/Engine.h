#pragma once
// The engine: owns every scene object, runs the frame loop and the object lifecycle, and
// holds the clocks, the random generator, routines, delayed calls, scenes and services.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceClock.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace engine {

/// Points in the frame where engine systems (physics, vehicles, tweens, renderer) run.
enum class Phase {
  BeforePhysicsStep,  ///< in every physics step, after the behaviours' physics ticks
  PhysicsStep,        ///< in every physics step: world step and contact callbacks
  Tweens,             ///< once per frame, after delayed calls
  Render,             ///< once per frame, after late ticks
};

class Engine {
 public:
  explicit Engine(std::uint32_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time time;
  Random random;
  MainThreadQueue mainThread;
  /// What simulated outside services answer on; moved to the run's real time every frame.
  ServiceClock serviceClock;
  Services services;
  SceneManager scenes;
  RoutineScheduler routines{time};
  DelayedCalls delayedCalls{time};

  /// Runs one frame of `frameSeconds` real seconds (see FrameLoop.cpp for the order).
  void Tick(double frameSeconds);

  /// Makes a new empty object, under `parent` when given.
  SceneObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
  /// Builds a copy of `prefab` at the given world pose; null if the prefab is empty.
  SceneObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                           Transform* parent = nullptr);
  SceneObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  /// Destroys the object and its children at the end of the frame (or after `delay`
  /// scaled seconds).
  void Destroy(SceneObject& object, float delay = 0.f);
  /// Removes one component at the end of the frame.
  void Destroy(Behaviour& component);
  /// Keeps the object's whole tree alive across scene loads.
  void DontDestroyOnLoad(SceneObject& object);

  /// The first object with this name, or matching the path "parent/child" at its end.
  SceneObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
  std::vector<SceneObject*> FindAll(std::string_view nameOrPath, bool includeInactive = false) const;
  std::vector<SceneObject*> FindWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (!o || o->IsDestroyQueued() || (!includeInactive && !o->ActiveInHierarchy())) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
      if (!o || o->IsDestroyQueued() || (!includeInactive && !o->ActiveInHierarchy())) continue;
      for (T* t : o->GetComponents<T>()) found.push_back(t);
    }
    return found;
  }
  /// Every live object, in creation order.
  std::vector<SceneObject*> AllObjects() const;

  /// Loads a scene right now; for start-up and tests, never from inside a frame.
  void LoadSceneImmediate(const std::string& sceneName);

  /// Something outside the game with a clock of its own (the ad SDKs and the ads they show)
  /// advances by every frame's real seconds, before anything of the game runs, and also
  /// while the game is suspended. Returns an id for RemovePlatformClock.
  int AddPlatformClock(std::function<void(double frameSeconds)> advance);
  void RemovePlatformClock(int id);
  /// While this answers true, the app's screen is held by something else (a full-screen ad,
  /// the app in the background), as a phone pauses an app it covers: a frame then runs no
  /// game at all (no clocks, queue, ticks, routines or delayed calls), only the platform
  /// clocks and the picture.
  std::function<bool()> suspended;
  /// Frames that ran suspended since start.
  long suspendedFrames = 0;

  /// Registers a system callback at `phase`; returns an id for RemoveHook.
  int AddHook(Phase phase, std::function<void()> hook);
  void RemoveHook(int id);

  /// While a build scope is open, new behaviours wait for Awake/OnEnable until the
  /// outermost scope closes, so builders can wire fields after AddComponent.
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

  // Lifecycle entry points used by SceneObject; the rules live in Lifecycle.cpp.
  void OnComponentAttached(Behaviour& behaviour);
  void OnActiveInHierarchyChanged(SceneObject& object);
  void OnEnabledChanged(Behaviour& behaviour);

 private:
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> run;
  };
  struct TimedDestroy {
    WeakRef<SceneObject> object;
    double dueAt;
  };

  // Lifecycle.cpp
  void Wake(Behaviour& b);
  void Enable(Behaviour& b);
  void Disable(Behaviour& b);
  void RunStarts();
  void FlushBuild();
  void DestroyNow(SceneObject& object);
  void DestroyComponentNow(Behaviour& b);
  void ProcessDestroyQueue();
  void Compact();
  void SwitchScene(const std::string& sceneName);
  void DestroyAll();

  // FrameLoop.cpp
  void AdvanceClocks(double frameSeconds);
  void RunFixedStep();
  void RunTicks(std::uint8_t tick);
  /// Puts a behaviour on the tick lists its mask names (it has the last registry index).
  void JoinTickers(std::size_t index, std::uint8_t mask);
  /// Lists every tick's behaviours afresh from tickMasks_ (after compaction renumbers).
  void RebuildTickers();
  void RunHooks(Phase phase);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  // Each behaviour's tick mask, side by side with behaviours_: most behaviours tick nothing,
  // and the frame loop skips them without reaching into each one.
  std::vector<std::uint8_t> tickMasks_;
  // Per tick kind, in registry order, the behaviours whose mask still holds that tick: of a
  // thousand behaviours in a level, a few dozen tick, and each pass walks only those.
  std::array<std::vector<std::uint32_t>, 3> tickers_;
  int tickPasses_ = 0;  // passes running now; only the outermost drops finished tickers
  std::vector<WeakRef<Behaviour>> startQueue_;
  std::vector<Behaviour*> buildQueue_;
  std::vector<WeakRef<SceneObject>> destroyQueue_;
  std::vector<WeakRef<Behaviour>> componentDestroyQueue_;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Hook> hooks_;
  struct PlatformClock {
    int id;
    std::function<void(double)> advance;
  };
  std::vector<PlatformClock> platformClocks_;
  int nextHookId_ = 1;
  int buildDepth_ = 0;
  double fixedAccumulator_ = 0.0;
  bool shuttingDown_ = false;
  bool registryHoles_ = false;  // something was freed since the last compaction
};

}  // namespace engine
