#pragma once
// Dents a car where it is hit. For each impact the car's VehicleController reports, the
// vertices of its collision meshes (the MeshColliders on the car) and of its visible
// meshes near the contact are pushed in along the contact normal, by an amount that grows
// with the impact speed above `minVelocity`; slower impacts change nothing. The dents stay.
// The measure D of an impact is, for each collision mesh, the mean displacement of its
// vertices in that impact, summed over the meshes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Mesh.h"

namespace engine {

class Transform;

/// A visible mesh of the car and the object it is drawn at.
struct DeformableMesh {
  MeshPtr mesh;
  Transform* transform = nullptr;
};

class VehicleDeformation : public Behaviour {
 public:
  /// Impacts slower than this (m/s) deform nothing.
  float minVelocity = 1.f;
  /// Vertices within this distance (m) of the contact point move.
  float radius = 0.6f;
  /// Dent depth at the contact point per m/s of impact speed above minVelocity.
  float depthPerSpeed = 0.01f;
  /// Deepest dent one impact can make at the contact point (m).
  float maxDepth = 0.25f;
  /// Visible meshes dented with the collision meshes (not counted in D).
  std::vector<DeformableMesh> visualMeshes;

  /// Dents every mesh around `worldPoint`, pushing along `worldNormal` (unit, into the
  /// car), for an impact of `impactSpeed`; returns D (0 below minVelocity).
  float Deform(const Vec3& worldPoint, const Vec3& worldNormal, float impactSpeed);
};

}  // namespace engine
