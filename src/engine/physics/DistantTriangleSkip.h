#pragma once
// The contact search of a convex shape against one triangle of a mesh, without the triangles
// it plainly stays clear of. Bullet hands every triangle whose box meets the shape's box to a
// full GJK search; on the road's long strips that is most triangles near a brick, crate or
// shard although the brick lies on one of them only, and a tumbling piece's box touches
// triangles the piece itself is well above. A triangle the shape is farther from, along the
// triangle's normal or along one of its edges' outward normals, than any contact the search
// could keep would only have been searched to find nothing: it is skipped, and the world steps
// exactly as it would with the search.
//
// Boxes against the road's triangles are not handed to Bullet's search at all: their points
// are found directly (BoxTriangleContacts), several times cheaper for the crates, bricks and
// shards that lie on the road.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class DistantTriangleSkip {
 public:
  /// Puts the skip in front of Bullet's convex-versus-triangle search for every convex shape
  /// that `configuration` searches with GJK (spheres keep their own search). Lives as long
  /// as the dispatcher.
  DistantTriangleSkip(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);
  ~DistantTriangleSkip();
  DistantTriangleSkip(const DistantTriangleSkip&) = delete;
  DistantTriangleSkip& operator=(const DistantTriangleSkip&) = delete;

  /// Turns the skip off (every triangle searched), e.g. to compare against.
  void SetEnabled(bool on) { enabled_ = on; }
  /// Turns the direct search of boxes against the road's triangles off (Bullet's general
  /// search for them too), e.g. to compare against.
  void SetDirectBoxes(bool on) { directBoxes_ = on; }
  /// Triangle searches skipped so far.
  std::uint64_t Skipped() const { return skipped_; }

 private:
  class Search;
  class Factory;
  std::vector<std::unique_ptr<Factory>> factories_;
  std::uint64_t skipped_ = 0;
  bool enabled_ = true;
  bool directBoxes_ = true;
};

/// True when the shape's core (the shape without its margin) at `pose` lies more than `gap`
/// from the triangle `corners` (in the same frame) along the triangle's normal or along the
/// outward normal of one of its edges.
bool ApartFromTriangle(const btConvexShape& shape, const btTransform& pose, const btVector3 (&corners)[3], btScalar gap);

}  // namespace engine
