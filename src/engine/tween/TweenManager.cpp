/*
 * Animates values through stored closures: apply writes the value for an eased progress, and
 * begin, where there is one, first reads the start value. The engine's tween phase calls Advance,
 * which uses up the delay, runs begin once, calls apply and finally the completion. Stopping only
 * marks a tween finished; the sweep at the end of Advance erases it, so indexes stay valid while
 * callbacks stop or add tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

TweenRef& TweenRef::SetEase(Ease ease) {
  // The lookup returns null once the tween has finished, so a setter on a kept TweenRef then does
  // nothing.
  if (auto* t = manager_.FindTween(id_)) t->ease = ease;
  return *this;
}

TweenRef& TweenRef::SetDelay(float seconds) {
  if (auto* t = manager_.FindTween(id_)) t->delay = std::max(0.f, seconds);
  return *this;
}

TweenRef& TweenRef::SetUnscaled(bool unscaled) {
  if (auto* t = manager_.FindTween(id_)) t->unscaled = unscaled;
  return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> done) {
  if (auto* t = manager_.FindTween(id_)) t->onComplete = std::move(done);
  return *this;
}

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  hookId_ = engine_.AddHook(Phase::Tweens, [this] { Advance(); });
}

// The hook captures this, so it must not outlive the manager.
TweenManager::~TweenManager() { engine_.RemoveHook(hookId_); }

TweenRef TweenManager::Add(const EngineObject* owner, float duration, std::function<void()> begin,
                           std::function<void(float)> apply) {
  Tween t;
  // Ids count up from 1 and are not reused, so a stale id or 0 matches no tween.
  t.id = nextId_++;
  if (owner) {
    t.owner = owner->LifeWatch();
    t.hasOwner = true;
  }
  t.duration = std::max(0.f, duration);
  t.begin = std::move(begin);
  t.apply = std::move(apply);
  tweens_.push_back(std::move(t));
  return TweenRef(*this, tweens_.back().id);
}

TweenRef TweenManager::Value(const EngineObject* owner, float from, float to, float duration,
                             std::function<void(float)> apply) {
  return Add(owner, duration, nullptr,
             [from, to, apply = std::move(apply)](float k) { apply(from + (to - from) * k); });
}

TweenRef TweenManager::Move(Transform& target, const Vec3& to, float duration) {
  // Both closures share this start value: begin fills it once the delay is over, and apply reads
  // it on every update. Separate by-value copies would leave apply without the captured start.
  auto from = std::make_shared<Vec3>();
  return Add(&target.Owner(), duration, [&target, from] { *from = target.Position(); },
             [&target, from, to](float k) { target.SetPosition(*from + (to - *from) * k); });
}

TweenRef TweenManager::MoveLocal(Transform& target, const Vec3& to, float duration) {
  auto from = std::make_shared<Vec3>();
  return Add(&target.Owner(), duration, [&target, from] { *from = target.LocalPosition(); },
             [&target, from, to](float k) { target.SetLocalPosition(*from + (to - *from) * k); });
}

TweenRef TweenManager::RotateLocal(Transform& target, const Vec3& eulerTo, float duration) {
  auto from = std::make_shared<Vec3>();
  return Add(&target.Owner(), duration, [&target, from] { *from = target.LocalEulerAngles(); },
             [&target, from, eulerTo](float k) {
               // From 350 to 10 degrees the delta is 20, so halfway the angle is 360, not 180.
               const Vec3 delta{math::DeltaAngle(from->x, eulerTo.x), math::DeltaAngle(from->y, eulerTo.y),
                                math::DeltaAngle(from->z, eulerTo.z)};
               target.SetLocalEulerAngles(*from + delta * k);
             });
}

TweenRef TweenManager::ScaleLocal(Transform& target, const Vec3& to, float duration) {
  auto from = std::make_shared<Vec3>();
  return Add(&target.Owner(), duration, [&target, from] { *from = target.LocalScale(); },
             [&target, from, to](float k) { target.SetLocalScale(*from + (to - *from) * k); });
}

TweenManager::Tween* TweenManager::FindTween(TweenId id) {
  for (auto& t : tweens_) {
    if (t.id == id && !t.finished) return &t;
  }
  return nullptr;
}

void TweenManager::Stop(TweenId id, bool complete) {
  Tween* t = FindTween(id);
  if (!t) return;
  // Marked first, so a callback that stops the same id again finds no tween and cannot complete it
  // twice.
  t->finished = true;
  if (!complete || OwnerGone(*t)) return;
  // A tween still in its delay has not read its start value yet, and apply uses it.
  if (!t->started && t->begin) t->begin();
  t->apply(1.f);
  if (auto done = std::move(t->onComplete)) done();
}

void TweenManager::StopAll() {
  for (auto& t : tweens_) t.finished = true;
}

void TweenManager::StopAllOn(const EngineObject* owner) {
  if (!owner) return;
  const auto watch = owner->LifeWatch().lock();
  for (auto& t : tweens_) {
    if (t.hasOwner && t.owner.lock() == watch) t.finished = true;
  }
}

bool TweenManager::IsRunning(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.id == id && !t.finished && !OwnerGone(t); });
}

std::size_t TweenManager::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return !t.finished && !OwnerGone(t); }));
}

void TweenManager::Advance() {
  // Completions may add tweens, so walk by index over what was here at the start.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (tweens_[i].finished) continue;
    if (OwnerGone(tweens_[i])) {
      tweens_[i].finished = true;
      continue;
    }
    Tween& t = tweens_[i];
    float dt = t.unscaled ? engine_.time.unscaledDeltaTime : engine_.time.deltaTime;
    if (t.delay > 0.f) {
      // The delay takes only what it needs from the frame: with 0.1 s left and a 0.25 s frame,
      // 0.15 s goes on to the tween itself.
      const float used = std::min(t.delay, dt);
      t.delay -= used;
      dt -= used;
      if (t.delay > 0.f) continue;
    }
    if (!t.started) {
      t.started = true;
      if (t.begin) t.begin();
    }
    t.elapsed += dt;
    // A zero duration cannot be divided by; such a tween reaches its end on its first update.
    const float progress = t.duration <= 0.f ? 1.f : std::min(1.f, t.elapsed / t.duration);
    const auto apply = t.apply;  // a setter may start tweens and move the vector
    apply(EaseValue(t.ease, progress));
    if (progress >= 1.f) {
      tweens_[i].finished = true;
      // Moved into a local, so the running completion survives the vector growing under it.
      if (auto done = std::move(tweens_[i].onComplete)) done();
    }
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.finished; });
}

TweenManager& Tweens(Engine& engine) {
  if (auto* manager = engine.services.Get<TweenManager>()) return *manager;
  // Ownership of the new manager moves into the engine's services; callers only borrow the
  // reference.
  return engine.services.Own(std::make_unique<TweenManager>(engine));
}

}  // namespace engine
