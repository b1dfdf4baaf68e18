#pragma once
// Draws a mesh with materials at its object's pose. Switch it off (SetEnabled(false)) to
// hide the mesh while the object, its colliders and children stay.
//
//   auto& r = box.AddComponent<MeshRenderer>();
//   r.mesh = sharedBoxMesh;
//   r.sharedMaterials = {crateMaterial};
//
// With several materials and no submeshes, each material draws the whole mesh (an
// overlay); with submeshes, material i draws submesh i.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

namespace engine {

/// A run of the mesh's index list drawn with one material.
struct SubMesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class MeshRenderer : public Behaviour {
 public:
  MeshPtr mesh;
  /// The materials as authored; shared with every other renderer that uses them.
  std::vector<MaterialPtr> sharedMaterials;
  /// Optional split of the mesh's indices, one entry per material.
  std::vector<SubMesh> subMeshes;

  /// The first shared material (null when none).
  MaterialPtr SharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
  void SetSharedMaterial(MaterialPtr material);
  /// This renderer's own copy of its first material, made on first use; edits through it
  /// (texture offset, colour) change only this renderer. It leaves the batch it shared.
  MaterialPtr Material();
  /// Own copies of all materials, made on first use.
  std::vector<MaterialPtr> Materials();
  /// Replaces the material list (what `renderer.materials = list` does).
  void SetMaterials(std::vector<MaterialPtr> materials);

  /// True when the renderer draws this frame: enabled on an active object with a mesh.
  bool IsVisible() const;

  // A renderer switched on joins the engine's list of enabled renderers, which the
  // renderer and the frame count walk instead of every object.
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<bool> ownsCopy_;
};

}  // namespace engine
