/*
 * Turns one impact into lasting vertex offsets. Deform derives a single depth from the speed, then
 * Dent edits each mesh's positions in place and returns the metres moved. Collision meshes go
 * first and feed the result; visual meshes follow, skipping those already dented.
 */
#include "engine/vehicle/VehicleDeformation.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

// Pushes the vertices of one mesh near the contact; returns the summed displacement.
float Dent(Mesh& mesh, const Transform& at, const Vec3& worldPoint, const Vec3& worldNormal, float depth, float radius) {
  const Mat4& toWorld = at.LocalToWorld();
  const Mat4 toLocal = glm::inverse(toWorld);
  // With w = 0 translation drops out; left unnormalised, so a scaled mesh still moves `push`
  // metres in world space.
  const Vec3 localPush = Vec3(toLocal * Vec4(worldNormal, 0.f));
  float moved = 0.f;
  for (Vec3& p : mesh.positions) {
    const Vec3 world = Vec3(toWorld * Vec4(p, 1.f));
    const float distance = glm::length(world - worldPoint);
    if (distance >= radius) continue;
    // Linear falloff: with depth 0.1 and radius 0.6, a vertex 0.3 m away moves 0.05 m.
    const float push = depth * (1.f - distance / radius);
    p += localPush * push;
    moved += push;
  }
  return moved;
}

}  // namespace

float VehicleDeformation::Deform(const Vec3& worldPoint, const Vec3& worldNormal, float impactSpeed) {
  // The negated comparison also rejects a NaN speed.
  if (!(impactSpeed > minVelocity) || radius <= 0.f) return 0.f;
  const float normalLength = glm::length(worldNormal);
  if (normalLength < 1e-6f) return 0.f;
  const Vec3 normal = worldNormal / normalLength;
  // With the defaults, 11 m/s gives 0.1 m, and the cap takes over from 26 m/s.
  const float depth = std::min(maxDepth, depthPerSpeed * (impactSpeed - minVelocity));
  if (depth <= 0.f) return 0.f;

  // A mesh shared by a collider and a renderer is dented once.
  std::unordered_set<const Mesh*> dented;
  float d = 0.f;
  for (MeshCollider* collider : gameObject.GetComponentsInChildren<MeshCollider>()) {
    Mesh* mesh = collider->sharedMesh.get();
    if (!mesh || mesh->positions.empty() || !dented.insert(mesh).second) continue;
    const float moved = Dent(*mesh, collider->transform, worldPoint, normal, depth, radius);
    // Unmoved vertices count in the mean too.
    d += moved / static_cast<float>(mesh->positions.size());
    if (moved > 0.f) mesh->MarkChanged();  // the collider rebuilds its shape at the next step
  }
  for (const DeformableMesh& visual : visualMeshes) {
    Mesh* mesh = visual.mesh.get();
    if (!mesh || !visual.transform || !dented.insert(mesh).second) continue;
    if (Dent(*mesh, *visual.transform, worldPoint, normal, depth, radius) > 0.f) mesh->RecalculateNormals();
  }
  return d;
}

}  // namespace engine
