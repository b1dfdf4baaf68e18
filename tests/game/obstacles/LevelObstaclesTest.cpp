// Every shipped level with its obstacles, played the way a player who holds the pedal
// plays it (pressing again whenever an obstacle gave the controls back): it reaches the
// finish, the obstacles on the way have reacted, and the end field is laid out.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/mission/LevelsData.h"
#include "game/obstacles/CrusherTestSupport.h"
#include "game/obstacles/EndPointObstacle.h"
#include "game/obstacles/GlassBrokeAction.h"
#include "game/obstacles/ObstacleCollision.h"
#include "game/scenes/GamePlayHarness.h"
#include "game/vehicles/VehicleControllerGame.h"

namespace game {
namespace {

class LevelObstacles : public ::testing::TestWithParam<int> {};

TEST_P(LevelObstacles, AHeldPedalGetsThroughTheObstaclesOntoAFinishStep) {
  const int index = GetParam();
  test::GamePlayHarness game([index](platform::PersistentStore& s) { s.SetInt("CurrentLevelNo", index); });
  GameManager& m = game.Manager();
  LevelsData& level = *m.progress.CurrentLevel;
  ASSERT_NE(level.endScene, nullptr) << "every level has its end field";
  if (level.isBonusMission) m.HideBossFight();
  // The crushers are waited for, not driven through; their own tests have them.
  test::DisarmCrushers(game.engine);
  game.Run(0.5);
  const auto* rules = m.cars.ActiveCar->GetComponent<VehicleControllerGame>();
  engine::SceneObject* pedal = game.engine.Find("controlBtns/pedal");
  auto* button = pedal ? pedal->GetComponent<engine::Button>() : nullptr;
  ASSERT_NE(button, nullptr);
  bool finished = false;
  for (double t = 0.0; t < 150.0 && !finished; t += test::GamePlayHarness::kFrame) {
    if (button->IsUsable() && !button->IsPressed() && m.State() == MissionState::Playing) button->Press();
    if (m.State() == MissionState::LaidOut) m.PressPedal();
    game.engine.Tick(test::GamePlayHarness::kFrame);
    finished = rules->isFinish;
  }
  EXPECT_TRUE(finished) << "level " << index + 1 << ": stopped at z " << m.PlayerCarPosition().z << ", allowance "
                        << m.PlayerDamageAllowance();
  EXPECT_GT(m.PlayerDamageAllowance(), 0.f);
  int hit = 0;
  for (auto* o : level.gameObject.GetComponentsInChildren<ObstacleCollision>(true)) hit += o->isHit ? 1 : 0;
  for (auto* g : level.gameObject.GetComponentsInChildren<GlassBrokeAction>(true)) hit += g->isEnter ? 1 : 0;
  EXPECT_GT(hit, 0) << "level " << index + 1 << ": the car ran through something on the way";
  if (level.endScene->isRagdoll) {
    EXPECT_EQ(level.endScene->counter, level.endScene->maxObstacleToInstantiate) << "the figure row is complete";
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelObstacles, ::testing::Range(0, 10),
                         [](const ::testing::TestParamInfo<int>& level) { return "Level" + std::to_string(level.param + 1); });

}  // namespace
}  // namespace game
