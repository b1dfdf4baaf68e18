/*
 * Gives components their link to the engine: routines go to the engine's scheduler and named calls
 * to its delayed calls, both with this behaviour as the owner. Only the table from name to
 * function is kept here. A delayed call comes back through CallInvokable, which looks the name up
 * at that moment.
 */
#include "engine/core/Behaviour.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The owner pointer is dereferenced unchecked, so a behaviour can only be constructed while a
// SceneObject is adding it.
Behaviour::Behaviour()
    : gameObject(*SceneObject::ConstructingOwner()), transform(gameObject.transform) {}

Behaviour::~Behaviour() = default;

Engine& Behaviour::engine() const { return gameObject.engine(); }

void Behaviour::SetEnabled(bool enabled) {
  // Setting the same value again must not reach the engine, which would otherwise be told of a
  // change that did not happen.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  engine().OnEnabledChanged(*this);
}

RoutineId Behaviour::StartRoutine(Routine routine) { return StartRoutine(std::string{}, std::move(routine)); }

RoutineId Behaviour::StartRoutine(std::string name, Routine routine) {
  // An inactive or dying object starts nothing, and the caller gets 0, the same answer as for a
  // routine that finished at once.
  if (!gameObject.ActiveInHierarchy() || gameObject.IsDestroyQueued()) {
    log::Warning("routine '" + name + "' not started: '" + gameObject.Name() + "' is inactive");
    return 0;
  }
  return engine().routines.Start(this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) { engine().routines.Stop(id); }
void Behaviour::StopRoutine(const std::string& name) { engine().routines.Stop(this, name); }
void Behaviour::StopAllRoutines() { engine().routines.StopAll(this); }

void Behaviour::RegisterInvokable(std::string name, std::function<void()> method) {
  // Registering a name again replaces the earlier method, also for calls already scheduled.
  invokables_[std::move(name)] = std::move(method);
}

// The name is not checked here; an unregistered one shows up as a logged error only when the call
// falls due.
void Behaviour::Invoke(const std::string& name, float seconds) { engine().delayedCalls.Schedule(*this, name, seconds); }

void Behaviour::InvokeRepeating(const std::string& name, float delay, float repeatRate) {
  engine().delayedCalls.Schedule(*this, name, delay, repeatRate);
}

void Behaviour::CancelInvoke(const std::string& name) { engine().delayedCalls.Cancel(this, name); }
void Behaviour::CancelInvoke() { engine().delayedCalls.CancelAll(this); }
bool Behaviour::IsInvoking(const std::string& name) const { return engine().delayedCalls.IsPending(this, name); }
bool Behaviour::IsInvoking() const { return engine().delayedCalls.IsPending(this); }

void Behaviour::CallInvokable(const std::string& name) {
  auto it = invokables_.find(name);
  if (it == invokables_.end()) {
    log::Error("delayed call '" + name + "' is not registered on '" + gameObject.Name() + "'");
    return;
  }
  it->second();
}

}  // namespace engine
