/*
 * Keeps a vertex array and two buffers on the GPU for each mesh it is asked to bind. Bind finds or
 * creates the entry, binds its vertex array and calls Upload when the stored version differs from
 * the mesh's. Entries hold the mesh weakly, so the cache does not keep it alive, and DropUnused
 * deletes the GL objects left behind. Bind, DropUnused and the destructor all make GL calls and
 * need the context current.
 */
#include "engine/render/GpuMeshCache.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {

namespace {
constexpr int kFloatsPerVertex = 8;  // position 3, normal 3, uv 2
}

GpuMeshCache::~GpuMeshCache() {
  for (auto& [mesh, entry] : entries_) Free(entry);
}

const GpuMeshCache::Entry& GpuMeshCache::Bind(const MeshPtr& mesh) {
  auto it = entries_.find(mesh.get());
  // The same address may now hold a different mesh: the weak pointer tells them apart.
  if (it != entries_.end() && it->second.mesh.lock() != mesh) {
    Free(it->second);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    Entry entry;
    entry.mesh = mesh;
    glGenVertexArrays(1, &entry.vao);
    glGenBuffers(1, &entry.vertexBuffer);
    glGenBuffers(1, &entry.indexBuffer);
    // With a mesh at version 5 the entry starts at 6, the comparison below fails, and Upload then
    // stores 5.
    entry.version = mesh->version + 1;  // forces the first upload
    it = entries_.emplace(mesh.get(), entry).first;
  }
  Entry& entry = it->second;
  // Must come before Upload: the index buffer binding and the attribute pointers are recorded in
  // whichever vertex array is bound.
  glBindVertexArray(entry.vao);
  if (entry.version != mesh->version) Upload(entry, *mesh);
  return entry;
}

void GpuMeshCache::Upload(Entry& entry, const Mesh& mesh) {
  std::vector<float> data;
  data.reserve(mesh.positions.size() * kFloatsPerVertex);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 p = mesh.positions[i];
    // Missing normals point up and missing UVs are zero, so each vertex still fills its 8 floats.
    const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0.f, 1.f, 0.f);
    const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0.f);
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  // Indices that point past the vertices would read outside the buffer on the GPU.
  std::vector<std::uint32_t> indices;
  indices.reserve(mesh.indices.size());
  // Replacing a bad index with 0 keeps the index count, so submesh ranges still line up.
  for (const auto index : mesh.indices) indices.push_back(index < mesh.positions.size() ? index : 0);

  glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  // Offsets are in bytes: normals start after 3 floats, at 12, UVs after 6, at 24, in a stride of
  // 32.
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
  entry.version = mesh.version;
}

void GpuMeshCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void GpuMeshCache::Free(Entry& entry) {
  glDeleteVertexArrays(1, &entry.vao);
  glDeleteBuffers(1, &entry.vertexBuffer);
  glDeleteBuffers(1, &entry.indexBuffer);
}

}  // namespace engine
