#pragma once
// Sorts the frame's visible mesh renderers into instanced batches. Objects that share a
// mesh and the look of their material (shader, texture, texture offset, smoothness) go in
// one batch; colour and emission travel per instance, so recoloured copies of a material
// (a hit obstacle, a lit brake light) still batch with their siblings. It only reads the
// scene, so the same sorting runs and is tested without a GPU.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

namespace engine {

class Engine;
class MeshRenderer;

/// Per-object data uploaded for instanced drawing.
struct DrawInstance {
  Mat4 model{1.f};
  Vec4 color{1.f};
  Vec4 emission{0.f};
};

struct DrawBatch {
  const Mesh* mesh = nullptr;
  MeshPtr meshRef;               ///< keeps the mesh alive until the frame is drawn
  const Material* look = nullptr;  ///< the first material of the group: shader, texture, offset
  MaterialPtr lookRef;
  std::uint32_t firstIndex = 0;  ///< range of the mesh's indices to draw
  std::uint32_t indexCount = 0;
  std::vector<DrawInstance> instances;
  float sortDepth = 0.f;  ///< transparent batches: distance of the farthest instance
};

class DrawBatcher {
 public:
  /// Collects every visible renderer of `engine` on a layer of `layerMask` (bit n for
  /// layer n); `eye` orders transparent batches.
  void Collect(const Engine& engine, const Vec3& eye, std::uint32_t layerMask = 0xFFFFFFFFu);
  /// Opaque batches first, then transparent ones back to front.
  const std::vector<DrawBatch>& Batches() const { return batches_; }
  int VisibleRenderers() const { return visible_; }
  int Triangles() const { return triangles_; }

 private:
  void Add(const MeshRenderer& renderer, const Vec3& eye);
  void AddPart(const MeshRenderer& renderer, const MaterialPtr& material, std::uint32_t first,
               std::uint32_t count, const Vec3& eye);

  std::vector<DrawBatch> batches_;
  int visible_ = 0;
  int triangles_ = 0;
};

/// True when two materials draw the same apart from colour and emission.
bool SameLook(const Material& a, const Material& b);

}  // namespace engine
