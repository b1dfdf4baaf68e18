/*
 * Replaces Bullet's near callback so that a pair at rest is not searched for contacts again once a
 * search has changed nothing in it but the age of its points. Near sends any pair that could move
 * to Bullet's default callback; a resting pair is searched between two snapshots, and when they
 * agree, later steps only age its points. What was learnt is kept in memos, found through a slot
 * number stored in the pair's m_internalInfo1. ForgetGonePairs has to be called once per step,
 * after Bullet's, to hand back slots whose pairs are gone.
 */
#include "engine/physics/RestingPairDispatcher.h"

#include <cstring>

namespace engine {

namespace {

// How often the memos of pairs Bullet dropped are handed back.
constexpr int kPruneEverySteps = 64;

// Nothing in Bullet's step moves these: scenery and kinematic bodies move only when our
// sync sets their pose, and a body asleep stays where it fell asleep.
bool CannotMove(const btCollisionObject& o) { return o.isStaticOrKinematicObject() || !o.isActive(); }

// Stricter than ==, as a skipped search must stand for an exact repeat: 0 and -0 differ here,
// while a NaN matches the same NaN.
template <typename T>
bool SameBits(const T& x, const T& y) {
  return std::memcmp(&x, &y, sizeof(T)) == 0;
}

bool SamePose(const btTransform& x, const btTransform& y) {
  return SameBits(x.getBasis()[0], y.getBasis()[0]) && SameBits(x.getBasis()[1], y.getBasis()[1]) &&
         SameBits(x.getBasis()[2], y.getBasis()[2]) && SameBits(x.getOrigin(), y.getOrigin());
}

// Every field a search or the solver writes, bit for bit, apart from the point's age.
bool SamePointButAge(const btManifoldPoint& x, const btManifoldPoint& y) {
  return SameBits(x.m_localPointA, y.m_localPointA) && SameBits(x.m_localPointB, y.m_localPointB) &&
         SameBits(x.m_positionWorldOnB, y.m_positionWorldOnB) && SameBits(x.m_positionWorldOnA, y.m_positionWorldOnA) &&
         SameBits(x.m_normalWorldOnB, y.m_normalWorldOnB) && SameBits(x.m_distance1, y.m_distance1) &&
         SameBits(x.m_combinedFriction, y.m_combinedFriction) &&
         SameBits(x.m_combinedRollingFriction, y.m_combinedRollingFriction) &&
         SameBits(x.m_combinedSpinningFriction, y.m_combinedSpinningFriction) &&
         SameBits(x.m_combinedRestitution, y.m_combinedRestitution) && x.m_partId0 == y.m_partId0 &&
         x.m_partId1 == y.m_partId1 && x.m_index0 == y.m_index0 && x.m_index1 == y.m_index1 &&
         x.m_userPersistentData == y.m_userPersistentData && x.m_contactPointFlags == y.m_contactPointFlags &&
         SameBits(x.m_appliedImpulse, y.m_appliedImpulse) && SameBits(x.m_prevRHS, y.m_prevRHS) &&
         SameBits(x.m_appliedImpulseLateral1, y.m_appliedImpulseLateral1) &&
         SameBits(x.m_appliedImpulseLateral2, y.m_appliedImpulseLateral2) &&
         SameBits(x.m_contactMotion1, y.m_contactMotion1) && SameBits(x.m_contactMotion2, y.m_contactMotion2) &&
         SameBits(x.m_contactCFM, y.m_contactCFM) && SameBits(x.m_contactERP, y.m_contactERP) &&
         SameBits(x.m_frictionCFM, y.m_frictionCFM) && SameBits(x.m_lateralFrictionDir1, y.m_lateralFrictionDir1) &&
         SameBits(x.m_lateralFrictionDir2, y.m_lateralFrictionDir2);
}

}  // namespace

RestingPairDispatcher::RestingPairDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
  // Bullet takes a plain function pointer, hence the static NearCallback, which gets this object
  // back as its dispatcher argument.
  setNearCallback(&RestingPairDispatcher::NearCallback);
}

void RestingPairDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                         const btDispatcherInfo& info) {
  static_cast<RestingPairDispatcher&>(dispatcher).Near(pair, info);
}

void RestingPairDispatcher::Near(btBroadphasePair& pair, const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  // A pair without an algorithm has not been searched yet; Bullet's default callback creates one,
  // and there is nothing to compare until then.
  if (!skipResting_ || !pair.m_algorithm || !CannotMove(*a) || !CannotMove(*b)) {
    // Whatever was learnt at rest ends once a side may move: it could come back to the very same
    // pose with different contacts, so the next rest starts with a search.
    if (Memo* memo = MemoOf(pair)) memo->settled = false;
    defaultNearCallback(pair, *this, info);
    return;
  }
  // Bullet's own callback leaves such a pair alone too (both asleep, or filtered).
  if (!needsCollision(a, b)) return;
  Memo* memo = MemoOf(pair);
  if (!memo) memo = &NewMemo(pair);
  bool repeat = memo->settled && memo->timeStep == info.m_timeStep && SamePose(memo->poseA, a->getWorldTransform()) &&
                SamePose(memo->poseB, b->getWorldTransform());
  // Points may have been added or removed since that search without either pose changing; a
  // different count forces a new one.
  for (const ManifoldAges& m : memo->manifolds) repeat = repeat && m.manifold->getNumContacts() == m.points;
  if (!repeat) {
    SearchAndCompare(pair, *memo, info);
    return;
  }
  for (const ManifoldAges& m : memo->manifolds) {
    // Adds what the last search added, so ages run on as if it had been made: a point that went
    // from 7 to 8 then has an age step of 1 and becomes 9 here.
    for (int p = 0; p < m.points; ++p) m.manifold->getContactPoint(p).m_lifeTime += m.ageSteps[p];
  }
  ++skipped_;
}

// Runs Bullet's own search and settles the memo if it left everything but ages as it was. Both
// snapshots belong to the same step, so what the solver writes between steps does not count as a
// change.
void RestingPairDispatcher::SearchAndCompare(btBroadphasePair& pair, Memo& memo, const btDispatcherInfo& info) {
  const int manifoldsBefore = getNumManifolds();
  Take(*pair.m_algorithm, before_);
  defaultNearCallback(pair, *this, info);
  Take(*pair.m_algorithm, after_);
  memo.poseA = memo.a->getWorldTransform();
  memo.poseB = memo.b->getWorldTransform();
  memo.timeStep = info.m_timeStep;
  // The search must neither create nor release a manifold, and the pair's own must keep their
  // order, places and point counts. Equal counts also mean that both point lists are equally long,
  // which the loop below relies on.
  memo.settled = manifoldsBefore == getNumManifolds() && before_.manifolds == after_.manifolds &&
                 before_.indices == after_.indices && before_.counts == after_.counts;
  for (std::size_t i = 0; memo.settled && i < before_.points.size(); ++i) {
    memo.settled = SamePointButAge(before_.points[i], after_.points[i]);
  }
  // An unsettled memo keeps no manifold pointers; it will be searched again before any are needed.
  memo.manifolds.clear();
  if (!memo.settled) return;
  std::size_t point = 0;
  for (std::size_t m = 0; m < after_.manifolds.size(); ++m) {
    ManifoldAges ages;
    ages.manifold = after_.manifolds[m];
    ages.points = after_.counts[m];
    // `point` runs on through the flat list of all manifolds' points: with counts 4 and 2, the
    // second manifold owns entries 4 and 5.
    for (int p = 0; p < ages.points; ++p, ++point) {
      ages.ageSteps[p] = after_.points[point].m_lifeTime - before_.points[point].m_lifeTime;
    }
    memo.manifolds.push_back(ages);
  }
}

void RestingPairDispatcher::Take(btCollisionAlgorithm& algorithm, Snapshot& into) {
  scratch_.resize(0);
  algorithm.getAllContactManifolds(scratch_);
  into.manifolds.clear();
  into.indices.clear();
  into.counts.clear();
  into.points.clear();
  for (int i = 0; i < scratch_.size(); ++i) {
    btPersistentManifold* m = scratch_[i];
    into.manifolds.push_back(m);
    // The manifold's place in the dispatcher's list. Releasing a manifold moves the last one into
    // the gap, so a changed place shows that the list was altered.
    into.indices.push_back(m->m_index1a);
    into.counts.push_back(m->getNumContacts());
    for (int p = 0; p < m->getNumContacts(); ++p) into.points.push_back(m->getContactPoint(p));
  }
}

// Slots are stored one higher than their index, so that a null pointer means none: slot 1 is
// memos_[0]. The algorithm and both objects must match too, as a pair may hold the number of a
// memo made for an earlier search.
RestingPairDispatcher::Memo* RestingPairDispatcher::MemoOf(const btBroadphasePair& pair) {
  const auto slot = reinterpret_cast<std::uintptr_t>(pair.m_internalInfo1);
  if (slot == 0 || slot > memos_.size()) return nullptr;
  Memo& memo = memos_[slot - 1];
  const bool same = memo.live && memo.algorithm == pair.m_algorithm &&
                    memo.a == pair.m_pProxy0->m_clientObject && memo.b == pair.m_pProxy1->m_clientObject;
  return same ? &memo : nullptr;
}

RestingPairDispatcher::Memo& RestingPairDispatcher::NewMemo(btBroadphasePair& pair) {
  auto slot = reinterpret_cast<std::uintptr_t>(pair.m_internalInfo1);
  // A slot this pair already holds (its search was remade) is reused, else a free one.
  if (slot == 0 || slot > memos_.size()) {
    if (freeMemos_.empty()) {
      memos_.emplace_back();
      slot = memos_.size();
    } else {
      // The free list holds indices, not slots: free index 3 becomes slot 4.
      slot = static_cast<std::uintptr_t>(freeMemos_.back()) + 1;
      freeMemos_.pop_back();
    }
    pair.m_internalInfo1 = reinterpret_cast<void*>(slot);
  }
  Memo& memo = memos_[slot - 1];
  // Clears what the slot's last user left, above all `settled`, so a new memo always begins with a
  // search.
  memo = Memo{};
  memo.live = true;
  memo.algorithm = pair.m_algorithm;
  memo.a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  memo.b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  return memo;
}

void RestingPairDispatcher::ForgetGonePairs(btOverlappingPairCache& pairs) {
  if (++stepsSincePrune_ < kPruneEverySteps) return;
  stepsSincePrune_ = 0;
  std::vector<bool> held(memos_.size(), false);
  btBroadphasePairArray& array = pairs.getOverlappingPairArray();
  for (int i = 0; i < array.size(); ++i) {
    btBroadphasePair& pair = array[i];
    const auto slot = reinterpret_cast<std::uintptr_t>(pair.m_internalInfo1);
    if (slot == 0) continue;
    if (MemoOf(pair)) {
      held[slot - 1] = true;
    } else {
      // Left in place, the old number would let NewMemo overwrite the memo of whichever pair is
      // given the slot next.
      pair.m_internalInfo1 = nullptr;  // its memo went stale; the slot goes back below
    }
  }
  for (std::size_t i = 0; i < memos_.size(); ++i) {
    // Memos that are not live are on the free list already; adding one twice would give the same
    // slot to two pairs.
    if (!memos_[i].live || held[i]) continue;
    memos_[i] = Memo{};
    freeMemos_.push_back(static_cast<int>(i));
  }
}

}  // namespace engine
