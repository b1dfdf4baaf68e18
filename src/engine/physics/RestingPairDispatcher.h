#pragma once
// Bullet's dispatcher with one shortcut: a pair in which nothing can move (static scenery,
// kinematic bodies, triggers, bodies asleep) and nothing did move since its last contact
// search, and whose last search left its contact points exactly as they were, would only
// repeat that search to the same result. It is skipped, and the only thing the search would
// have changed (the age of each contact point) is advanced by hand.
//
// This is where a level spends much of its step: bricks, crates and shards asleep on the
// road's triangles, and the triggers of obstacles standing on it, are searched again every
// step although nothing about them changes until something wakes or moves them. Because a
// pair is skipped only once a search is seen to leave its points bit for bit unchanged, the
// world steps exactly as it would without the shortcut.
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

class RestingPairDispatcher : public btCollisionDispatcher {
 public:
  explicit RestingPairDispatcher(btCollisionConfiguration* configuration);

  /// Turns the shortcut off (every pair searched every step), e.g. to compare against.
  void SetSkipResting(bool on) { skipResting_ = on; }
  bool SkipResting() const { return skipResting_; }
  /// Pair searches skipped since the world was made.
  std::uint64_t SkippedSearches() const { return skipped_; }

  /// Lets go of what was kept for pairs Bullet no longer holds; the world calls it each step.
  void ForgetGonePairs(btOverlappingPairCache& pairs);

 private:
  static constexpr int kMaxPoints = 4;  // btPersistentManifold's point cache
  struct ManifoldAges {
    btPersistentManifold* manifold = nullptr;
    int index = 0;  // its place in the dispatcher's list
    int points = 0;
    std::array<int, kMaxPoints> ageSteps{};
  };
  // What a pair's last search found: the poses it saw and whether it left the points alone.
  struct Memo {
    const btCollisionAlgorithm* algorithm = nullptr;
    const btCollisionObject* a = nullptr;
    const btCollisionObject* b = nullptr;
    btTransform poseA = btTransform::getIdentity();
    btTransform poseB = btTransform::getIdentity();
    btScalar timeStep = 0;
    bool settled = false;
    bool live = false;
    std::vector<ManifoldAges> manifolds;
  };
  struct Snapshot {
    std::vector<btPersistentManifold*> manifolds;
    std::vector<int> indices;
    std::vector<int> counts;
    std::vector<btManifoldPoint> points;
  };

  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  void Near(btBroadphasePair& pair, const btDispatcherInfo& info);
  void SearchAndCompare(btBroadphasePair& pair, Memo& memo, const btDispatcherInfo& info);
  void Take(btCollisionAlgorithm& algorithm, Snapshot& into);
  Memo* MemoOf(const btBroadphasePair& pair);
  Memo& NewMemo(btBroadphasePair& pair);

  bool skipResting_ = true;
  std::uint64_t skipped_ = 0;
  int stepsSincePrune_ = 0;
  std::deque<Memo> memos_;
  std::vector<int> freeMemos_;
  btManifoldArray scratch_;
  Snapshot before_;
  Snapshot after_;
};

}  // namespace engine
