#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsInternals.h"

namespace engine {

namespace {

// Bullet's default collision margin (4 cm) would leave visible gaps around small props;
// hulls and capsules get a thinner one.
constexpr float kHullMargin = 0.01f;

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// A triangle-mesh shape that owns the triangles it was built from.
class OwnedTriangleMeshShape : public btBvhTriangleMeshShape {
 public:
  explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

 private:
  std::unique_ptr<btTriangleMesh> mesh_;
};

// A mesh repeats a corner once per face that shares it (for its own normal and uv); the hull
// needs each corner once. Bullet's support search walks every point and keeps the first of
// equal maxima, so dropping later repeats of an equal point leaves every contact as it was.
std::vector<Vec3> DistinctCorners(const Mesh& mesh, const Vec3& scale) {
  std::vector<Vec3> corners;
  corners.reserve(mesh.positions.size());
  for (const Vec3& p : mesh.positions) {
    const Vec3 scaled = p * scale;
    if (std::find(corners.begin(), corners.end(), scaled) == corners.end()) corners.push_back(scaled);
  }
  return corners;
}

std::unique_ptr<btCollisionShape> HullOf(const Mesh& mesh, const Vec3& scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& p : DistinctCorners(mesh, scale)) hull->addPoint(bt::ToBt(p), false);
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  return hull;
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
  if (world_) world_->Unregister(*this);
}

void Collider::OnEnable() {
  world_ = &PhysicsWorld::Of(engine());
  world_->Register(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

void Collider::OnDestroy() {
  if (world_) world_->Unregister(*this);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vec3& scale, bool) const {
  const Vec3 half = glm::abs(size * scale) * 0.5f;
  auto box = std::make_unique<btBoxShape>(bt::ToBt(glm::max(half, Vec3(1e-3f))));
  // The margin sits inside a box's extents; keep it smaller than thin boxes.
  box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
  return box;
}

Collider::Signature BoxCollider::ShapeSignature() const { return {size.x, size.y, size.z, center.x, center.y, center.z}; }

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vec3& scale, bool) const {
  const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return std::make_unique<btSphereShape>(std::max(radius * s, 1e-3f));
}

Collider::Signature SphereCollider::ShapeSignature() const { return {radius, center.x, center.y, center.z}; }

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vec3& scale, bool) const {
  const int axis = std::clamp(direction, 0, 2);
  const float along = std::fabs(scale[axis]);
  const float across = MaxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float r = std::max(radius * across, 1e-3f);
  const float cylinder = std::max(0.f, height * along - 2.f * r);
  std::unique_ptr<btCollisionShape> shape;
  if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (axis == 1) shape = std::make_unique<btCapsuleShape>(r, cylinder);
  if (axis == 2) shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return shape;
}

Collider::Signature CapsuleCollider::ShapeSignature() const {
  return {radius, height, static_cast<float>(direction), center.x, center.y, center.z};
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vec3& scale, bool movable) const {
  if (!sharedMesh || sharedMesh->positions.empty()) return nullptr;
  if (convex || movable) return HullOf(*sharedMesh, scale);
  const auto& idx = sharedMesh->indices;
  const auto& pos = sharedMesh->positions;
  if (idx.size() < 3) return HullOf(*sharedMesh, scale);
  auto triangles = std::make_unique<btTriangleMesh>();
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    if (idx[i] >= pos.size() || idx[i + 1] >= pos.size() || idx[i + 2] >= pos.size()) continue;
    triangles->addTriangle(bt::ToBt(pos[idx[i]] * scale), bt::ToBt(pos[idx[i + 1]] * scale),
                           bt::ToBt(pos[idx[i + 2]] * scale), false);
  }
  if (triangles->getNumTriangles() == 0) return nullptr;
  return std::make_unique<OwnedTriangleMeshShape>(std::move(triangles));
}

Collider::Signature MeshCollider::ShapeSignature() const {
  const Mesh* m = sharedMesh.get();
  // Doubles hold a pointer and an edit count exactly, so a swapped or edited mesh shows.
  return {convex ? 1.0 : 0.0,
          m ? static_cast<double>(m->version) : -1.0,
          m ? static_cast<double>(m->positions.size()) : 0.0,
          static_cast<double>(reinterpret_cast<std::uintptr_t>(m)),
          center.x,
          center.y,
          center.z};
}

}  // namespace engine
