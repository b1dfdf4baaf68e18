// A load of the gameplay scene builds the obstacles and the end field of the level it lays
// out and of no other, the level a damaged stored index falls back to included.
#include <gtest/gtest.h>

#include "game/mission/LevelsData.h"
#include "game/obstacles/EndPointObstacle.h"
#include "game/scenes/GamePlayHarness.h"

namespace game {
namespace {

class PlayedLevelObstacles : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PlayedLevelObstacles, OnlyThePlayedLevelHasItsObstacles) {
  const auto [stored, played] = GetParam();
  test::GamePlayHarness game([stored](platform::PersistentStore& s) { s.SetInt("CurrentLevelNo", stored); });
  GameManager& m = game.Manager();
  ASSERT_EQ(m.progress.CurrentLevel, m.progress.Levels[static_cast<std::size_t>(played)]);
  for (std::size_t i = 0; i < m.progress.Levels.size(); ++i) {
    const LevelsData& level = *m.progress.Levels[i];
    const bool built = level.gameObject.GetComponentInChildren<EndPointObstacle>(true) != nullptr;
    EXPECT_EQ(built, static_cast<int>(i) == played) << "level " << i + 1;
    EXPECT_EQ(level.endScene != nullptr, static_cast<int>(i) == played) << "level " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(StoredLevels, PlayedLevelObstacles,
                         ::testing::Values(std::pair{0, 0}, std::pair{6, 6}, std::pair{9, 9}, std::pair{42, 0}));

}  // namespace
}  // namespace game
