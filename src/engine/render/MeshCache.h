#pragma once
// Meshes of equal content shared by one pointer. Batches are keyed by mesh pointer, so
// copies of an obstacle built apart (every figure of an end field, the shards of every
// pane) each drew alone until their equal boxes became one mesh: then they draw as one
// instanced batch. A shared mesh must never be edited; a mesh that dents (a car's) keeps
// a mesh of its own and is not passed here.
#include <cstddef>
#include <unordered_map>

#include "engine/core/Mesh.h"

namespace engine {

class Engine;

class MeshCache {
 public:
  /// The engine's cache, made on first use; it lives as long as the engine.
  static MeshCache& Of(Engine& engine);

  /// The cached mesh with the same vertices, normals, UVs and triangles as `mesh`, or
  /// `mesh` itself, which is cached from now on. Null stays null.
  MeshPtr Share(const MeshPtr& mesh);
  /// Distinct meshes held.
  std::size_t Size() const { return meshes_.size(); }

 private:
  std::unordered_multimap<std::size_t, MeshPtr> meshes_;
};

}  // namespace engine
