/*
 * Holds the registry of scene objects: creating and instantiating them, searching them, switching
 * scenes and keeping the phase hooks. Objects sit in objects_ in creation order, which is also the
 * order of search results. Slots can be null and objects can be queued for destruction, so the
 * searches skip both. Find, FindAll and FindWithTag also pass over inactive objects, the first two
 * unless asked to include them.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Engine::Engine(std::uint32_t seed) : random(seed) {}

Engine::~Engine() {
  // Objects go first, while the services their components may call on when leaving still exist.
  DestroyAll();
  // Owned services (tweens, physics, renderer) unhook themselves, so they go while the
  // hook list still exists.
  services.Clear();
  hooks_.clear();
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  // The reference stays good when objects_ grows, because the vector moves only the owning
  // pointers.
  SceneObject& ref = *object;
  ref.registryIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  if (parent) ref.transform.SetParent(parent, false);
  return ref;
}

SceneObject* Engine::Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent) {
  if (!prefab.IsSet()) {
    log::Error("cannot instantiate an empty template");
    return nullptr;
  }
  // Holds back Awake and OnEnable until this function returns, so they see the object already
  // parented and posed.
  BuildScope scope(*this);
  SceneObject& root = prefab.Build(*this);
  if (parent) root.transform.SetParent(parent, false);
  // The pose is a world pose, so it is set after parenting; the other way round, the parent's own
  // transform would shift it.
  root.transform.SetPositionAndRotation(position, rotation);
  return &root;
}

SceneObject* Engine::Instantiate(const Prefab& prefab, Transform* parent) {
  if (!prefab.IsSet()) {
    log::Error("cannot instantiate an empty template");
    return nullptr;
  }
  BuildScope scope(*this);
  SceneObject& root = prefab.Build(*this);
  if (parent) root.transform.SetParent(parent, false);
  return &root;
}

// The mark goes on the root, so passing a child keeps its whole tree.
void Engine::DontDestroyOnLoad(SceneObject& object) { object.transform.Root().Owner().persistent_ = true; }

namespace {

// True when `object` is named like the last segment of `path` and its ancestors match the
// earlier segments, nearest first.
bool MatchesPath(const SceneObject& object, std::string_view path) {
  // For "Car/Wheel" the object must be named Wheel; the path then shrinks to "Car" and the parent
  // must be named Car. What lies above Car is not looked at, so the path need not start at a root.
  // Running out of parents early is a mismatch.
  const Transform* t = &object.transform;
  while (true) {
    const auto slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!t || t->Owner().Name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    t = t->Parent();
  }
}

}  // namespace

SceneObject* Engine::Find(std::string_view nameOrPath, bool includeInactive) const {
  for (const auto& o : objects_) {
    if (!o || o->IsDestroyQueued() || (!includeInactive && !o->ActiveInHierarchy())) continue;
    if (MatchesPath(*o, nameOrPath)) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> Engine::FindAll(std::string_view nameOrPath, bool includeInactive) const {
  std::vector<SceneObject*> found;
  for (const auto& o : objects_) {
    if (!o || o->IsDestroyQueued() || (!includeInactive && !o->ActiveInHierarchy())) continue;
    if (MatchesPath(*o, nameOrPath)) found.push_back(o.get());
  }
  return found;
}

std::vector<SceneObject*> Engine::FindWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& o : objects_) {
    // Inactive objects are left out here, with no option to include them.
    if (o && !o->IsDestroyQueued() && o->ActiveInHierarchy() && o->CompareTag(tag)) found.push_back(o.get());
  }
  return found;
}

std::vector<SceneObject*> Engine::AllObjects() const {
  std::vector<SceneObject*> all;
  all.reserve(objects_.size());
  for (const auto& o : objects_) {
    // Unlike the searches above, this lists inactive objects too.
    if (o && !o->IsDestroyQueued()) all.push_back(o.get());
  }
  return all;
}

void Engine::LoadSceneImmediate(const std::string& sceneName) {
  // An unknown name is caught before the switch, so the current scene stays as it is.
  if (!scenes.HasScene(sceneName)) {
    log::Error("scene '" + sceneName + "' is not registered");
    return;
  }
  SwitchScene(sceneName);
}

int Engine::AddHook(Phase phase, std::function<void()> hook) {
  hooks_.push_back(Hook{nextHookId_, phase, std::move(hook)});
  // Ids count up and are not reused, so an old id cannot remove a later hook.
  return nextHookId_++;
}

void Engine::RemoveHook(int id) {
  // An id that is not in the list removes nothing.
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

}  // namespace engine
