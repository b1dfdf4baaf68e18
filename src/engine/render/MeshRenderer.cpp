/*
 * Manages which materials a renderer shares and which it has copied for itself, and keeps the
 * renderer on the engine's enabled list. Each slot has a flag in ownsCopy_ that tells whether its
 * material is already a private copy, so asking again returns the same one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/EnabledComponents.h"
#include "engine/core/SceneObject.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
  if (sharedMaterials.empty()) {
    sharedMaterials.push_back(std::move(material));
  } else {
    sharedMaterials.front() = std::move(material);
  }
  // The new material is shared, so the next Material() call must clone it again.
  if (!ownsCopy_.empty()) ownsCopy_.front() = false;
}

MaterialPtr MeshRenderer::Material() {
  if (sharedMaterials.empty()) SetSharedMaterial(engine::Material::Create("Default"));
  // Existing flags survive the resize and added slots start as shared.
  ownsCopy_.resize(sharedMaterials.size(), false);
  if (!ownsCopy_.front()) {
    // A null slot gets a fresh default instead of a crash: editing a renderer that was
    // authored without a material is a scene bug, not a reason to stop the game.
    sharedMaterials.front() = sharedMaterials.front() ? sharedMaterials.front()->Clone()
                                                      : engine::Material::Create("Default");
    ownsCopy_.front() = true;
  }
  return sharedMaterials.front();
}

std::vector<MaterialPtr> MeshRenderer::Materials() {
  ownsCopy_.resize(sharedMaterials.size(), false);
  for (std::size_t i = 0; i < sharedMaterials.size(); ++i) {
    // A slot already copied, perhaps by Material(), keeps its copy and the edits made to it.
    if (ownsCopy_[i]) continue;
    sharedMaterials[i] = sharedMaterials[i] ? sharedMaterials[i]->Clone() : engine::Material::Create("Default");
    ownsCopy_[i] = true;
  }
  return sharedMaterials;
}

void MeshRenderer::SetMaterials(std::vector<MaterialPtr> materials) {
  sharedMaterials = std::move(materials);
  // Clears all flags, even for materials that were private copies before.
  ownsCopy_.assign(sharedMaterials.size(), false);
}

void MeshRenderer::OnEnable() { EnabledComponents<MeshRenderer>::Of(engine()).Add(*this); }

void MeshRenderer::OnDisable() { EnabledComponents<MeshRenderer>::Of(engine()).Remove(*this); }

bool MeshRenderer::IsVisible() const {
  return Enabled() && gameObject.ActiveInHierarchy() && !gameObject.IsDestroyQueued() && mesh &&
         !mesh->indices.empty() && !sharedMaterials.empty();
}

}  // namespace engine
