// The object lifecycle, written down once:
//
//   created ──(object active in hierarchy, build scope closed)──▶ Awake
//           ──(behaviour enabled)──▶ OnEnable ──(next frame, before its first tick)──▶ Start
//           ──▶ physics / frame / late ticks while enabled and active
//   disabled or deactivated ──▶ OnDisable (routines stop when the object deactivates)
//   Destroy ──(end of frame)──▶ OnDisable if enabled ──▶ OnDestroy if awake ──▶ freed
//
// Objects that become active later get their Awake, OnEnable and Start then. Nothing is
// freed during a traversal: destruction waits for the end of the frame, and the registries
// are compacted only there.
#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void Engine::OnComponentAttached(Behaviour& b) {
  if (buildDepth_ > 0) {
    buildQueue_.push_back(&b);
    return;
  }
  if (b.gameObject.ActiveInHierarchy()) {
    Wake(b);
    Enable(b);
  }
}

void Engine::OnActiveInHierarchyChanged(SceneObject& object) {
  const bool active = object.ActiveInHierarchy();
  // Indexes, not iterators: an Awake may add components to its own object.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Behaviour& b = *object.components_[i];
    if (active) {
      if (buildDepth_ > 0 && !b.awoken_) continue;  // the build queue wakes it
      Wake(b);
      Enable(b);
    } else {
      Disable(b);
      routines.StopAll(&b);
    }
  }
}

void Engine::OnEnabledChanged(Behaviour& b) {
  if (b.enabled_) {
    if (!b.awoken_) return;  // inactive object or pending build: handled on activation
    Enable(b);
  } else {
    Disable(b);
  }
}

void Engine::Wake(Behaviour& b) {
  if (b.awoken_ || b.destroyQueued_) return;
  b.awoken_ = true;
  b.registryIndex_ = behaviours_.size();
  behaviours_.push_back(&b);
  tickMasks_.push_back(b.tickMask_);
  JoinTickers(b.registryIndex_, b.tickMask_);
  b.Awake();
}

void Engine::Enable(Behaviour& b) {
  if (!b.awoken_ || b.activeAndEnabled_ || !b.enabled_ || !b.gameObject.ActiveInHierarchy()) return;
  b.activeAndEnabled_ = true;
  b.OnEnable();
  if (!b.started_) startQueue_.push_back(&b);
}

void Engine::Disable(Behaviour& b) {
  if (!b.activeAndEnabled_) return;
  b.activeAndEnabled_ = false;
  b.OnDisable();
}

void Engine::RunStarts() {
  // Starts may create objects whose own starts join this same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i].Get();
    if (!b || b->started_ || !b->activeAndEnabled_) continue;
    b->started_ = true;
    b->Start();
  }
  startQueue_.clear();
}

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }

Engine::BuildScope::~BuildScope() {
  if (--engine_.buildDepth_ == 0) engine_.FlushBuild();
}

void Engine::FlushBuild() {
  for (std::size_t i = 0; i < buildQueue_.size(); ++i) {
    Behaviour* b = buildQueue_[i];
    if (b->gameObject.ActiveInHierarchy()) {
      Wake(*b);
      Enable(*b);
    }
  }
  buildQueue_.clear();
}

void Engine::Destroy(SceneObject& object, float delay) {
  if (delay > 0.f) {
    timedDestroys_.push_back({&object, time.time + delay});
    return;
  }
  if (object.destroyQueued_) return;
  std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
    o.destroyQueued_ = true;
    for (Transform* child : o.transform.Children()) mark(child->Owner());
  };
  mark(object);
  destroyQueue_.push_back(&object);
}

void Engine::Destroy(Behaviour& component) {
  if (component.destroyQueued_) return;
  component.destroyQueued_ = true;
  componentDestroyQueue_.push_back(&component);
}

void Engine::DestroyComponentNow(Behaviour& b) {
  Disable(b);
  if (b.awoken_) b.OnDestroy();
  routines.StopAll(&b);
  delayedCalls.CancelAll(&b);
  if (b.awoken_ && b.registryIndex_ < behaviours_.size()) behaviours_[b.registryIndex_] = nullptr;
  registryHoles_ = true;
  std::erase(buildQueue_, &b);
}

void Engine::DestroyNow(SceneObject& object) {
  std::vector<SceneObject*> tree;
  std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
    o.destroyQueued_ = true;
    tree.push_back(&o);
    for (Transform* child : o.transform.Children()) collect(child->Owner());
  };
  collect(object);
  for (SceneObject* o : tree) {
    for (auto& c : o->components_) c->destroyQueued_ = true;
  }
  for (SceneObject* o : tree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) Disable(*o->components_[i]);
  }
  for (SceneObject* o : tree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) DestroyComponentNow(*o->components_[i]);
  }
  if (Transform* parent = object.transform.Parent()) {
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.transform), siblings.end());
    object.transform.parent_ = nullptr;
  }
  // Children go first so no freed parent is ever reached through a child.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    objects_[(*it)->registryIndex_].reset();
  }
  registryHoles_ = true;
}

void Engine::ProcessDestroyQueue() {
  for (auto& timed : timedDestroys_) {
    if (SceneObject* o = timed.object.Get(); o && timed.dueAt <= time.time + 1e-5) {
      Destroy(*o);
      timed.object = nullptr;
    }
  }
  std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return !t.object.Get(); });

  // OnDestroy may destroy more; keep going until the queues are empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components) {
      Behaviour* b = ref.Get();
      if (!b) continue;
      DestroyComponentNow(*b);
      auto& list = b->gameObject.components_;
      std::erase_if(list, [b](const std::unique_ptr<Behaviour>& p) { return p.get() == b; });
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects) {
      if (SceneObject* o = ref.Get()) DestroyNow(*o);
    }
  }
}

void Engine::Compact() {
  routines.Compact();
  if (!registryHoles_) return;
  registryHoles_ = false;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    if (!behaviours_[i]) continue;
    behaviours_[kept] = behaviours_[i];
    tickMasks_[kept] = tickMasks_[i];
    behaviours_[kept]->registryIndex_ = kept;
    ++kept;
  }
  behaviours_.resize(kept);
  tickMasks_.resize(kept);
  RebuildTickers();
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o; });
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->registryIndex_ = i;
}

void Engine::SwitchScene(const std::string& sceneName) {
  std::vector<SceneObject*> doomed;
  for (const auto& o : objects_) {
    if (o && !o->transform.Parent() && !o->persistent_) doomed.push_back(o.get());
  }
  std::vector<WeakRef<SceneObject>> refs(doomed.begin(), doomed.end());
  for (auto& ref : refs) {
    if (SceneObject* o = ref.Get()) DestroyNow(*o);
  }
  ProcessDestroyQueue();
  Compact();
  scenes.pending_.reset();
  scenes.active_ = sceneName;
  ++scenes.loadCount_;
  {
    BuildScope scope(*this);
    scenes.builders_.at(sceneName)(*this);
  }
  for (auto& listener : scenes.listeners_) listener(sceneName);
}

void Engine::DestroyAll() {
  shuttingDown_ = true;
  for (const auto& o : objects_) {
    if (o && !o->transform.Parent()) destroyQueue_.push_back(o.get());
  }
  ProcessDestroyQueue();
  Compact();
}

}  // namespace engine
