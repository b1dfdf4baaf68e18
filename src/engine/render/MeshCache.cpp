/*
 * Finds an existing mesh with the same content by hashing its four arrays, then comparing
 * candidates byte by byte. The cache holds strong pointers, so a mesh stays alive as long as the
 * cache does.
 */
#include "engine/render/MeshCache.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {
namespace {

template <class T>
std::size_t HashBytes(const std::vector<T>& values, std::size_t seed) {
  const std::string_view bytes(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
  // Mixing in the running seed makes the result depend on the order of the arrays.
  return seed ^ (std::hash<std::string_view>{}(bytes) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  // Compares bits, not values, so 0.0 and -0.0 count as different. Empty arrays skip memcmp
  // because their data pointer may be null.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

std::size_t ContentHash(const Mesh& m) {
  std::size_t h = HashBytes(m.positions, 0);
  h = HashBytes(m.normals, h);
  h = HashBytes(m.uvs, h);
  return HashBytes(m.indices, h);
}

bool SameContent(const Mesh& a, const Mesh& b) {
  return SameBytes(a.positions, b.positions) && SameBytes(a.normals, b.normals) && SameBytes(a.uvs, b.uvs) &&
         SameBytes(a.indices, b.indices);
}

}  // namespace

MeshCache& MeshCache::Of(Engine& engine) {
  if (auto* cache = engine.services.Get<MeshCache>()) return *cache;
  return engine.services.Own(std::make_unique<MeshCache>());
}

MeshPtr MeshCache::Share(const MeshPtr& mesh) {
  if (!mesh) return mesh;
  const std::size_t key = ContentHash(*mesh);
  const auto [first, last] = meshes_.equal_range(key);
  for (auto it = first; it != last; ++it) {
    // Equal hashes only nominate a candidate; unequal meshes may share a key, hence the multimap.
    if (SameContent(*it->second, *mesh)) return it->second;
  }
  meshes_.emplace(key, mesh);
  return mesh;
}

}  // namespace engine
