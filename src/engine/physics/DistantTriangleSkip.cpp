#include "engine/physics/DistantTriangleSkip.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/BoxTriangleContact.h"

#include <algorithm>
#include <new>

namespace engine {

namespace {

// Rounding in the search and in the test: far below any gap that matters, far above a float's
// error at the size of a level.
constexpr btScalar kSlack = 0.005f;

// The smallest projection of the shape's core on `axis` (unit length, in the pose's frame).
btScalar Lowest(const btConvexShape& shape, const btTransform& pose, const btVector3& axis) {
  const btVector3 towards = (-axis) * pose.getBasis();  // -axis in the shape's own frame
  return axis.dot(pose(shape.localGetSupportVertexWithoutMarginNonVirtual(towards)));
}

}  // namespace

bool ApartFromTriangle(const btConvexShape& shape, const btTransform& pose, const btVector3 (&corners)[3], btScalar gap) {
  const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
  const btScalar area = normal.length();
  if (!(area > SIMD_EPSILON)) return false;  // a sliver: the search decides
  const btVector3 up = normal / area;
  btScalar top = up.dot(corners[0]), bottom = top;
  for (int i = 1; i < 3; ++i) {
    top = std::max(top, up.dot(corners[i]));
    bottom = std::min(bottom, up.dot(corners[i]));
  }
  if (Lowest(shape, pose, up) - top > gap) return true;
  if (bottom + Lowest(shape, pose, -up) > gap) return true;
  for (int i = 0; i < 3; ++i) {
    const btVector3& from = corners[i];
    btVector3 out = (corners[(i + 1) % 3] - from).cross(up);
    const btScalar length = out.length();
    if (!(length > SIMD_EPSILON)) continue;
    out /= length;
    btScalar edge = out.dot(from);
    for (int k = 1; k < 3; ++k) edge = std::max(edge, out.dot(corners[(i + k) % 3]));
    if (Lowest(shape, pose, out) - edge > gap) return true;
  }
  return false;
}

// One triangle's search: Bullet's own, unless the shape is plainly clear of the triangle.
class DistantTriangleSkip::Search : public btCollisionAlgorithm {
 public:
  Search(const btCollisionAlgorithmConstructionInfo& ci, btCollisionAlgorithmCreateFunc& bullet, DistantTriangleSkip& owner)
      : btCollisionAlgorithm(ci), manifold_(ci.m_manifold), bullet_(bullet), owner_(owner) {}

  void processCollision(const btCollisionObjectWrapper* convex, const btCollisionObjectWrapper* triangle,
                        const btDispatcherInfo& info, btManifoldResult* out) override {
    if (owner_.directBoxes_ && Direct(*convex, *triangle, *out)) return;
    if (owner_.enabled_ && Clear(*convex, *triangle, *out)) {
      ++owner_.skipped_;
      return;
    }
    btCollisionAlgorithmConstructionInfo ci(m_dispatcher, 1);
    ci.m_manifold = manifold_;
    btCollisionAlgorithm* search = bullet_.CreateCollisionAlgorithm(ci, convex, triangle);
    search->processCollision(convex, triangle, info, out);
    search->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(search);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
    return 1.f;  // as Bullet's convex search: no time of impact for a triangle
  }

  // The manifold is the mesh pair's, which reports it itself.
  void getAllContactManifolds(btManifoldArray&) override {}

 private:
  // The search keeps a point only within both margins plus the manifold's breaking distance
  // of the shapes with their margins, that is within twice the margins plus that distance of
  // their cores.
  bool Clear(const btCollisionObjectWrapper& convex, const btCollisionObjectWrapper& triangle, const btManifoldResult& out) const {
    const auto& shape = *static_cast<const btConvexShape*>(convex.getCollisionShape());
    const auto& face = *static_cast<const btTriangleShape*>(triangle.getCollisionShape());
    const btScalar gap = 2.f * (shape.getMargin() + face.getMargin()) + manifold_->getContactBreakingThreshold() +
                         out.m_closestPointDistanceThreshold + kSlack;
    const btTransform pose = triangle.getWorldTransform().inverseTimes(convex.getWorldTransform());
    return ApartFromTriangle(shape, pose, face.m_vertices1, gap);
  }

  // A box against a triangle without a margin of its own (the road's): its points found
  // directly, into the mesh pair's manifold as Bullet's search would put them.
  bool Direct(const btCollisionObjectWrapper& convex, const btCollisionObjectWrapper& triangle, btManifoldResult& out) const {
    if (convex.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const auto& face = *static_cast<const btTriangleShape*>(triangle.getCollisionShape());
    if (face.getMargin() != 0.f) return false;
    const auto& box = *static_cast<const btBoxShape*>(convex.getCollisionShape());
    const btTransform& at = triangle.getWorldTransform();
    const btVector3 corners[3] = {at(face.m_vertices1[0]), at(face.m_vertices1[1]), at(face.m_vertices1[2])};
    out.setPersistentManifold(manifold_);
    const btScalar threshold = manifold_->getContactBreakingThreshold() + out.m_closestPointDistanceThreshold;
    return BoxTriangleContacts(box.getHalfExtentsWithoutMargin(), box.getMargin(), convex.getWorldTransform(), corners,
                               threshold, out);
  }

  btPersistentManifold* manifold_;
  btCollisionAlgorithmCreateFunc& bullet_;
  DistantTriangleSkip& owner_;
};

class DistantTriangleSkip::Factory : public btCollisionAlgorithmCreateFunc {
 public:
  Factory(btCollisionAlgorithmCreateFunc& bullet, DistantTriangleSkip& owner) : bullet_(bullet), owner_(owner) {}

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    // Without the mesh pair's manifold (a query of its own) Bullet's search keeps its own.
    if (!ci.m_manifold) return bullet_.CreateCollisionAlgorithm(ci, a, b);
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Search));
    return new (memory) Search(ci, bullet_, owner_);
  }

 private:
  btCollisionAlgorithmCreateFunc& bullet_;
  DistantTriangleSkip& owner_;
};

DistantTriangleSkip::DistantTriangleSkip(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration) {
  btCollisionAlgorithmCreateFunc* gjk =
      configuration.getCollisionAlgorithmCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE);
  for (int type = 0; type < CONCAVE_SHAPES_START_HERE; ++type) {
    if (type == TRIANGLE_SHAPE_PROXYTYPE || !btBroadphaseProxy::isConvex(type)) continue;
    if (configuration.getCollisionAlgorithmCreateFunc(type, TRIANGLE_SHAPE_PROXYTYPE) != gjk) continue;
    factories_.push_back(std::make_unique<Factory>(*gjk, *this));
    dispatcher.registerCollisionCreateFunc(type, TRIANGLE_SHAPE_PROXYTYPE, factories_.back().get());
  }
}

DistantTriangleSkip::~DistantTriangleSkip() = default;

}  // namespace engine
