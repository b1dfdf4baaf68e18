#include "engine/physics/LeafSearchBroadphase.h"

namespace engine {

void LeafSearchBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                   btDispatcher* /*dispatcher*/) {
  btDbvtProxy& proxy = *static_cast<btDbvtProxy*>(absproxy);
  if (proxy.stage != STAGECOUNT && SameBox(proxy, aabbMin, aabbMax)) {
    // What stands still is handed its box again every step; its tree box holds it already.
    ++m_updates_call;
    Restage(proxy);
    proxy.m_aabbMin = aabbMin;
    proxy.m_aabbMax = aabbMax;
    return;
  }
  ATTRIBUTE_ALIGNED16(btDbvtVolume) aabb = btDbvtVolume::FromMM(aabbMin, aabbMax);
  bool searched = false;
  if (proxy.stage == STAGECOUNT) {  // it had stood still long enough to be filed with the fixed
    m_sets[1].remove(proxy.leaf);
    proxy.leaf = m_sets[0].insert(aabb, &proxy);
    searched = true;
  } else {
    ++m_updates_call;
    if (Intersect(proxy.leaf->volume, aabb)) {  // moved: grown by the margin, if it left its box
      const btVector3 delta = aabbMin - proxy.m_aabbMin;
      btVector3 velocity(((proxy.m_aabbMax - proxy.m_aabbMin) / 2) * m_prediction);
      for (int axis = 0; axis < 3; ++axis)
        if (delta[axis] < 0) velocity[axis] = -velocity[axis];
      if (m_sets[0].update(proxy.leaf, aabb, velocity, gDbvtMargin)) {
        ++m_updates_done;
        searched = true;
      }
    } else {  // jumped clear of its old box
      m_sets[0].update(proxy.leaf, aabb);
      ++m_updates_done;
      searched = true;
    }
  }
  Restage(proxy);
  proxy.m_aabbMin = aabbMin;
  proxy.m_aabbMax = aabbMax;
  if (!searched) return;
  m_needcleanup = true;
  if (m_deferedcollide) return;
  PairWithOverlaps(m_sets[1], proxy);
  PairWithOverlaps(m_sets[0], proxy);
}

void LeafSearchBroadphase::PairWithOverlaps(const btDbvt& tree, btDbvtProxy& moved) {
  const btDbvtNode* leaf = moved.leaf;
  const btDbvtVolume& box = leaf->volume;
  // Nodes are tested before they are stacked rather than after: the same nodes are visited
  // in the same order, with fewer trips through the stack for the many that miss.
  const auto meets = [&](const btDbvtNode* node) { return node != leaf && Intersect(node->volume, box); };
  stack_.clear();
  if (tree.m_root && meets(tree.m_root)) stack_.push_back(tree.m_root);
  while (!stack_.empty()) {
    const btDbvtNode* node = stack_.back();
    stack_.pop_back();
    if (node->isinternal()) {
      if (meets(node->childs[0])) stack_.push_back(node->childs[0]);
      if (meets(node->childs[1])) stack_.push_back(node->childs[1]);
      continue;
    }
    m_paircache->addOverlappingPair(static_cast<btBroadphaseProxy*>(node->data), &moved);
    ++m_newpairs;
  }
}

bool LeafSearchBroadphase::SameBox(const btDbvtProxy& proxy, const btVector3& low, const btVector3& high) {
  const btVector3& was = proxy.m_aabbMin;
  const btVector3& wasHigh = proxy.m_aabbMax;
  return low.x() == was.x() && low.y() == was.y() && low.z() == was.z() && high.x() == wasHigh.x() &&
         high.y() == wasHigh.y() && high.z() == wasHigh.z();
}

void LeafSearchBroadphase::Restage(btDbvtProxy& moved) {
  btDbvtProxy*& from = m_stageRoots[moved.stage];
  if (moved.links[0])
    moved.links[0]->links[1] = moved.links[1];
  else
    from = moved.links[1];
  if (moved.links[1]) moved.links[1]->links[0] = moved.links[0];
  btDbvtProxy*& to = m_stageRoots[m_stageCurrent];
  moved.stage = m_stageCurrent;
  moved.links[0] = nullptr;
  moved.links[1] = to;
  if (to) to->links[0] = &moved;
  to = &moved;
}

}  // namespace engine
