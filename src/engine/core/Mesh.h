#pragma once
// Triangle mesh data shared by the renderer (what is drawn), the physics (convex and
// triangle-mesh colliders) and the car deformation (which dents both). Whoever edits the
// vertices calls MarkChanged() so the renderer re-uploads and colliders rebuild.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> indices;  ///< three per triangle

  /// Grows on every edit; caches compare it to their own copy.
  std::uint64_t version = 0;
  void MarkChanged() { ++version; }

  /// A primitive built to a size (a box, a cylinder, a sphere) is the unit shape `drawnAs`
  /// scaled by `drawnScale`: it is drawn as that shared shape, so every size of it batches
  /// with every other. Editing the vertices (a dent) makes it draw as itself again.
  std::shared_ptr<const Mesh> drawnAs;
  Vec3 drawnScale{1.f};
  std::uint64_t drawnAsVersion = 0;
  /// The shared unit shape this mesh draws as, or null when it draws as itself.
  const std::shared_ptr<const Mesh>* DrawnAsUnit() const {
    return drawnAs && version == drawnAsVersion ? &drawnAs : nullptr;
  }

  /// Recomputes smooth vertex normals from the triangles.
  void RecalculateNormals();
  /// Axis-aligned bounds of the vertices (zero box when empty).
  void Bounds(Vec3& min, Vec3& max) const;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
