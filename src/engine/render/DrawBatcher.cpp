/*
 * Turns the enabled mesh renderers on a layer mask into an ordered list of instanced draws.
 * Collect rebuilds the list on each call: Add splits a renderer into parts by material, and
 * AddPart finds or opens the batch for each part and appends one instance to it. Sorting waits
 * until the last instance is in, because the batch depths it compares grow while parts are added.
 */
#include "engine/render/DrawBatcher.h"

#include <algorithm>

#include "engine/core/EnabledComponents.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

bool IsTransparent(const Material& m) { return m.shader == ShaderKind::Transparent; }

}  // namespace

// Colour and emission are left out because each instance carries its own; the fields compared here
// are read from the batch's first material for all its instances.
bool SameLook(const Material& a, const Material& b) {
  return a.shader == b.shader && a.mainTexture == b.mainTexture && a.mainTextureOffset == b.mainTextureOffset &&
         a.mainTextureScale == b.mainTextureScale && a.smoothness == b.smoothness;
}

void DrawBatcher::Collect(const Engine& engine, const Vec3& eye, std::uint32_t layerMask) {
  batches_.clear();
  visible_ = 0;
  triangles_ = 0;
  for (const MeshRenderer* renderer : EnabledComponents<MeshRenderer>::InSearchOrder(engine)) {
    const int layer = renderer->gameObject.Layer();
    // The range test comes before the shift, since shifting a 32-bit value by 32 or more, or by a
    // negative count, is undefined.
    const bool onMask = layer >= 0 && layer < 32 && (layerMask >> layer & 1u) != 0;
    if (onMask && renderer->IsVisible()) Add(*renderer, eye);
  }
  // Opaque first (grouped by shader so programs switch rarely), then glass from far to near.
  std::stable_sort(batches_.begin(), batches_.end(), [](const DrawBatch& a, const DrawBatch& b) {
    const bool ta = IsTransparent(*a.look), tb = IsTransparent(*b.look);
    if (ta != tb) return tb;
    if (ta) return a.sortDepth > b.sortDepth;
    return a.look->shader < b.look->shader;
  });
  for (auto& batch : batches_) {
    if (!IsTransparent(*batch.look)) continue;
    // Instances blend in buffer order, so each glass batch is also sorted inside itself, farthest
    // first.
    std::sort(batch.instances.begin(), batch.instances.end(), [&](const DrawInstance& a, const DrawInstance& b) {
      return glm::length(Vec3(a.model[3]) - eye) > glm::length(Vec3(b.model[3]) - eye);
    });
  }
}

void DrawBatcher::Add(const MeshRenderer& renderer, const Vec3& eye) {
  ++visible_;
  const auto total = static_cast<std::uint32_t>(renderer.mesh->indices.size());
  for (std::size_t i = 0; i < renderer.sharedMaterials.size(); ++i) {
    const MaterialPtr& material = renderer.sharedMaterials[i];
    if (!material || material->shader == ShaderKind::Sky) continue;
    // Without submeshes each usable material draws the whole mesh, so two materials give two
    // parts.
    if (renderer.subMeshes.empty()) {
      AddPart(renderer, material, 0, total, eye);
      continue;
    }
    if (i >= renderer.subMeshes.size()) break;  // more materials than parts: extras draw nothing
    const SubMesh& part = renderer.subMeshes[i];
    // A part that runs past the index list is cut to it rather than read out of bounds.
    const std::uint32_t first = std::min(part.firstIndex, total);
    // With 36 indices in total, a part starting at 30 with 12 indices is cut to 6; one starting at
    // 40 gets first 36 and count 0, which AddPart drops.
    AddPart(renderer, material, first, std::min(part.indexCount, total - first), eye);
  }
}

void DrawBatcher::AddPart(const MeshRenderer& renderer, const MaterialPtr& material, std::uint32_t first,
                          std::uint32_t count, const Vec3& eye) {
  count -= count % 3;
  if (count == 0) return;
  // A sized primitive draws as its shared unit shape, scaled per instance.
  const std::shared_ptr<const Mesh>* unit = renderer.mesh->DrawnAsUnit();
  const Mesh* mesh = unit ? unit->get() : renderer.mesh.get();
  auto it = std::find_if(batches_.begin(), batches_.end(), [&](const DrawBatch& b) {
    return b.mesh == mesh && b.firstIndex == first && b.indexCount == count && SameLook(*b.look, *material);
  });
  if (it == batches_.end()) {
    DrawBatch batch;
    batch.mesh = mesh;
    batch.meshRef = unit ? std::const_pointer_cast<Mesh>(*unit) : renderer.mesh;
    batch.look = material.get();
    batch.lookRef = material;
    batch.firstIndex = first;
    batch.indexCount = count;
    batches_.push_back(std::move(batch));
    it = batches_.end() - 1;
  }
  DrawInstance instance;
  instance.model = renderer.transform.LocalToWorld();
  // The scale multiplies on the right, so it resizes the unit shape before the object's own
  // transform applies.
  if (unit) instance.model = glm::scale(instance.model, renderer.mesh->drawnScale);
  instance.color = material->color;
  instance.emission = Vec4(material->EffectiveEmission(), 0.f);
  it->instances.push_back(instance);
  it->sortDepth = std::max(it->sortDepth, glm::length(Vec3(instance.model[3]) - eye));
  triangles_ += static_cast<int>(count / 3);
}

}  // namespace engine
