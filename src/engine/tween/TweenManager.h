#pragma once
// The value-tweening package: numbers, positions, rotations, scales and any UI value
// animated over time with an ease, a delay, scaled or unscaled time and a completion call.
//
//   Tweens(engine()).MoveLocal(coin.transform, target, 0.3f).SetEase(Ease::Linear)
//       .SetUnscaled().OnComplete([&coin] { coin.SetActive(false); });
//
// A tween dies with the object it animates; its completion then never runs.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Engine;
class Transform;
class TweenManager;

using TweenId = std::uint64_t;

/// Returned by every tween call; the setters adjust the tween before its first update.
class TweenRef {
 public:
  TweenRef(TweenManager& manager, TweenId id) : manager_(manager), id_(id) {}
  TweenRef& SetEase(Ease ease);
  TweenRef& SetDelay(float seconds);
  /// Runs on unscaled time, so it keeps going while the game is paused.
  TweenRef& SetUnscaled(bool unscaled = true);
  TweenRef& OnComplete(std::function<void()> done);
  TweenId Id() const { return id_; }

 private:
  TweenManager& manager_;
  TweenId id_;
};

class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// Tweens a number from `from` to `to`, handing each value to `apply`; `owner` bounds
  /// its life (the tween stops when the owner dies).
  TweenRef Value(const EngineObject* owner, float from, float to, float duration, std::function<void(float)> apply);
  /// World position from where it is when the tween starts to `to`.
  TweenRef Move(Transform& target, const Vec3& to, float duration);
  TweenRef MoveLocal(Transform& target, const Vec3& to, float duration);
  /// Local Euler angles, each axis the shortest way round.
  TweenRef RotateLocal(Transform& target, const Vec3& eulerTo, float duration);
  TweenRef ScaleLocal(Transform& target, const Vec3& to, float duration);

  /// Stops one tween; with `complete` it jumps to the end and runs the completion.
  void Stop(TweenId id, bool complete = false);
  /// Stops every tween without completing any.
  void StopAll();
  /// Stops every tween bound to `owner` without completing it.
  void StopAllOn(const EngineObject* owner);
  bool IsRunning(TweenId id) const;
  std::size_t RunningCount() const;

  /// Advances every tween by the frame's time; the engine calls it once per frame.
  void Advance();

 private:
  friend class TweenRef;
  struct Tween {
    TweenId id = 0;
    std::weak_ptr<LifeToken> owner;
    bool hasOwner = false;
    float duration = 0.f;
    float delay = 0.f;
    float elapsed = 0.f;
    Ease ease = Ease::Default;
    bool unscaled = false;
    bool started = false;
    bool finished = false;
    std::function<void()> begin;        // captures the start value
    std::function<void(float)> apply;   // eased progress 0..1 (may overshoot)
    std::function<void()> onComplete;
  };
  Tween* FindTween(TweenId id);
  TweenRef Add(const EngineObject* owner, float duration, std::function<void()> begin,
               std::function<void(float)> apply);
  bool OwnerGone(const Tween& t) const { return t.hasOwner && t.owner.expired(); }

  Engine& engine_;
  int hookId_ = 0;
  std::vector<Tween> tweens_;
  TweenId nextId_ = 1;
};

/// The engine's tween manager, made on first use.
TweenManager& Tweens(Engine& engine);

}  // namespace engine
