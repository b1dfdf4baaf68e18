// The broadphase with the cheaper search for a moved box keeps Bullet's pair list exactly: the
// same pairs in the same order after every step, whatever the boxes do - stand still and are
// handed the same box again, creep inside their margin, fly off every step, or sleep long
// enough to be filed with the fixed boxes and then jump somewhere else. The order matters: it
// is the order the solver meets the contacts in, and a seeded run follows it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/LeafSearchBroadphase.h"

namespace engine::testing {
namespace {

enum class Motion { Still, Creeping, Flying, SleepingThenJumping };

struct Box {
  Motion motion;
  btVector3 centre, half;
  btBroadphaseProxy* bullets = nullptr;
  btBroadphaseProxy* ours = nullptr;
};

std::vector<std::pair<int, int>> PairsOf(btBroadphaseInterface& broadphase) {
  std::vector<std::pair<int, int>> pairs;
  const btBroadphasePairArray& array = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < array.size(); ++i) pairs.emplace_back(array[i].m_pProxy0->m_uniqueId, array[i].m_pProxy1->m_uniqueId);
  return pairs;
}

TEST(LeafSearchBroadphaseTest, KeepsBulletsPairsInBulletsOrder) {
  btDbvtBroadphase bullets;
  LeafSearchBroadphase ours;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  const auto within = [&](float size) { return btVector3(unit(random), unit(random), unit(random)) * size; };
  const Motion motions[] = {Motion::Still, Motion::Creeping, Motion::Flying, Motion::SleepingThenJumping};
  std::vector<Box> boxes;
  for (int i = 0; i < 120; ++i) {
    Box box{motions[i % 4], within(14.f), within(1.5f) + btVector3(0.2f, 0.2f, 0.2f)};
    for (btBroadphaseInterface* broadphase : {static_cast<btBroadphaseInterface*>(&bullets),
                                              static_cast<btBroadphaseInterface*>(&ours)}) {
      btBroadphaseProxy* proxy =
          broadphase->createProxy(box.centre - box.half, box.centre + box.half, BOX_SHAPE_PROXYTYPE, &box,
                                  btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter, nullptr);
      (broadphase == &bullets ? box.bullets : box.ours) = proxy;
    }
    boxes.push_back(box);
  }
  // A broadphase frees its trees but not the proxies it handed out; this also runs when an
  // assertion below ends the test early.
  struct ProxiesFreed {
    btDbvtBroadphase& bullets;
    LeafSearchBroadphase& ours;
    std::vector<Box>& boxes;
    ~ProxiesFreed() {
      for (Box& box : boxes) {
        bullets.destroyProxy(box.bullets, nullptr);
        ours.destroyProxy(box.ours, nullptr);
      }
    }
  } proxiesFreed{bullets, ours, boxes};
  bool sawFixedBoxes = false;
  for (int step = 0; step < 300; ++step) {
    for (Box& box : boxes) {
      switch (box.motion) {
        case Motion::Still: break;
        case Motion::Creeping: box.centre += (within(2.f) - btVector3(1.f, 1.f, 1.f)) * 0.01f; break;
        case Motion::Flying: box.centre += (within(2.f) - btVector3(1.f, 1.f, 1.f)) * 0.4f; break;
        case Motion::SleepingThenJumping:
          if (step % 25 != 0) continue;  // not handed a box at all while it sleeps
          box.centre = within(14.f);
          break;
      }
      bullets.setAabb(box.bullets, box.centre - box.half, box.centre + box.half, nullptr);
      ours.setAabb(box.ours, box.centre - box.half, box.centre + box.half, nullptr);
    }
    sawFixedBoxes = sawFixedBoxes || ours.m_sets[1].m_leaves > 0;
    bullets.calculateOverlappingPairs(nullptr);
    ours.calculateOverlappingPairs(nullptr);
    ASSERT_EQ(PairsOf(bullets), PairsOf(ours)) << "step " << step;
    ASSERT_EQ(bullets.m_sets[1].m_leaves, ours.m_sets[1].m_leaves) << "step " << step;
  }
  EXPECT_TRUE(sawFixedBoxes);  // the sleepers were filed with the fixed boxes and came back
  EXPECT_GT(PairsOf(ours).size(), 20u);
}

}  // namespace
}  // namespace engine::testing
