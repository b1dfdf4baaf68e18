/*
 * Works out a mesh's vertex normals and bounds from its positions and triangles.
 */
#include "engine/core/Mesh.h"

namespace engine {

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0.f));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh more
    // in a shared vertex's normal.
    const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) {
    const float len = glm::length(n);
    // A vertex in no triangle sums to zero and gets straight up, avoiding a division by zero.
    n = len > 1e-12f ? n / len : Vec3(0.f, 1.f, 0.f);
  }
  MarkChanged();
}

void Mesh::Bounds(Vec3& min, Vec3& max) const {
  if (positions.empty()) {
    min = max = Vec3(0.f);
    return;
  }
  min = max = positions.front();
  for (const auto& p : positions) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
}

}  // namespace engine
