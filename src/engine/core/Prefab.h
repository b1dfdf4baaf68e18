#pragma once
// A template for copies: a named factory that builds a fresh subtree and returns its root.
// Engine::Instantiate places the copy and only then wakes its behaviours, so a factory can
// wire fields after AddComponent the way a scene author sets them.
#include <functional>
#include <string>

namespace engine {

class Engine;
class SceneObject;

class Prefab {
 public:
  using Builder = std::function<SceneObject&(Engine&)>;

  Prefab() = default;
  Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& Name() const { return name_; }
  bool IsSet() const { return static_cast<bool>(build_); }
  /// Builds one copy; use Engine::Instantiate, which also places it.
  SceneObject& Build(Engine& engine) const { return build_(engine); }

 private:
  std::string name_;
  Builder build_;
};

}  // namespace engine
