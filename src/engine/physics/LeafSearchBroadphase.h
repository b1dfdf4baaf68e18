#pragma once
// Bullet's tree broadphase with a cheaper search for what a moved box now overlaps.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <vector>

namespace engine {

/// Bullet's btDbvtBroadphase, box for box and pair for pair: a moved box is filed and its new
/// pairs are found in the same order, so the pair list, and with it the order the solver meets
/// the contacts, stays as Bullet builds it. Only the search is cheaper: Bullet finds a moved
/// box's pairs with its tree-against-tree walk, which handles two trees at every node; flying
/// debris and the cars leave their boxes every step, so that walk runs a dozen times a step
/// through a tree holding a whole level.
class LeafSearchBroadphase : public btDbvtBroadphase {
 public:
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;

 private:
  /// Pairs `moved` with every leaf of `tree` whose box meets its own, in the order of Bullet's
  /// walk: depth first, second child before the first.
  void PairWithOverlaps(const btDbvt& tree, btDbvtProxy& moved);
  /// Whether `proxy` was last given this very box.
  static bool SameBox(const btDbvtProxy& proxy, const btVector3& low, const btVector3& high);
  /// Moves `moved` from the stage list it is on to the current one, as Bullet does.
  void Restage(btDbvtProxy& moved);

  std::vector<const btDbvtNode*> stack_;
};

}  // namespace engine
