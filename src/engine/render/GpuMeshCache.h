#pragma once
// GPU copies of meshes: one vertex array per mesh, re-uploaded when the mesh's version
// moves (a car body that dents) and freed once the mesh itself is gone.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Mesh.h"

namespace engine {

class GpuMeshCache {
 public:
  struct Entry {
    unsigned vao = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::uint64_t version = 0;
    std::weak_ptr<Mesh> mesh;
  };

  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  /// The mesh's vertex array, uploaded or refreshed as needed; it stays bound.
  const Entry& Bind(const MeshPtr& mesh);
  /// Frees the GPU copies of meshes nobody holds any more.
  void DropUnused();

 private:
  void Upload(Entry& entry, const Mesh& mesh);
  static void Free(Entry& entry);

  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
