#pragma once
// The contact points of a box against one mesh triangle, found directly: the box's faces,
// the triangle's face and the crossings of their edges are the only directions that can
// part a box from a triangle, so the one of them along which the two overlap least (or lie
// furthest apart) gives the contact normal, and clipping the touching faces against each
// other gives the points. Bullet's general search (GJK, and EPA once the box sinks past its
// margin) walks towards one closest point per call and costs several times as much; a crate
// or brick lying on the road's triangles is searched so every step it is awake.
#include <btBulletCollisionCommon.h>

namespace engine {

/// Reports to `out` each point where the box (centred at `pose`'s origin, its core of half
/// extents `core` rounded by `margin`, as Bullet shapes a box) and the triangle `corners`
/// (world frame) are closer than `threshold` or overlap:
/// the normal points from the triangle towards the box, the point lies on the triangle and
/// the depth is negative while they overlap. Returns false, reporting nothing, when the
/// triangle has no area or no point could be placed although they come that close; the
/// caller then searches the pair some other way.
bool BoxTriangleContacts(const btVector3& core, btScalar margin, const btTransform& pose, const btVector3 (&corners)[3],
                         btScalar threshold, btDiscreteCollisionDetectorInterface::Result& out);

}  // namespace engine
