// Every shipped level, driven headless the way a player does: one press of the pedal,
// held, and the assist does the steering.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/render/FrameCount.h"
#include "engine/vehicle/WaypointRoute.h"
#include "game/mission/LevelsData.h"
#include "game/obstacles/CrusherTestSupport.h"
#include "game/scenes/ContentLocator.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GamePlayHarness.h"
#include "game/scenes/LevelBuilder.h"
#include "game/vehicles/AiCarController.h"
#include "game/vehicles/VehicleControllerGame.h"

namespace game {
namespace {

// x of the road's centre line at `z`, from the line the road mesh was built on.
float CentreX(const std::vector<engine::Vec3>& line, float z) {
  auto after = std::lower_bound(line.begin(), line.end(), z, [](const engine::Vec3& p, float v) { return p.z < v; });
  if (after == line.begin()) return line.front().x;
  if (after == line.end()) return line.back().x;
  const engine::Vec3& a = *(after - 1);
  const engine::Vec3& b = *after;
  const float t = b.z > a.z ? (z - a.z) / (b.z - a.z) : 0.f;
  return a.x + (b.x - a.x) * t;
}

class LevelDrive : public ::testing::TestWithParam<int> {};

TEST_P(LevelDrive, HeldPedalTakesTheCarOnTheRoadOntoAFinishStep) {
  const int index = GetParam();
  const GameContent content = GameContent::Load(ContentLocator::Find());
  const LevelSpec& spec = content.levels[static_cast<std::size_t>(index)];
  test::GamePlayHarness game([index](platform::PersistentStore& s) { s.SetInt("CurrentLevelNo", index); });
  GameManager& m = game.Manager();
  ASSERT_EQ(m.progress.CurrentLevel, m.progress.Levels[static_cast<std::size_t>(index)]);
  const std::vector<engine::Vec3> line = LevelBuilder::RoadLine(*m.progress.CurrentLevel->levelWayPoint, spec);
  const auto* assist = m.cars.ActiveCar->GetComponent<AiCarController>();
  const int last = static_cast<int>(spec.route.size()) - 1;
  const auto* rules = m.cars.ActiveCar->GetComponent<VehicleControllerGame>();

  if (spec.bonus) m.HideBossFight();
  // The crushers are waited for, not driven through; their own tests have them.
  test::DisarmCrushers(game.engine);
  game.Run(0.5);  // the car settles on its wheels at the spawn point
  m.PressPedal();
  float worst = 0.f;
  float worstAtZ = 0.f;
  bool reached = false;
  // A phone's budget: a frame of any level, end field and debris included, draws in at
  // most 100 calls. Counted every second and through the end field's filling.
  int mostDraws = 0;
  long frames = 0;
  auto countDraws = [&] { mostDraws = std::max(mostDraws, engine::CountFrame(game.engine, {540.f, 960.f}).drawCalls); };
  for (double t = 0.0; t < 150.0 && !reached; t += test::GamePlayHarness::kFrame) {
    game.engine.Tick(test::GamePlayHarness::kFrame);
    if (++frames % 60 == 0) countDraws();
    const engine::Vec3 p = m.PlayerCarPosition();
    const float off = std::abs(p.x - CentreX(line, p.z));
    if (off > worst) {
      worst = off;
      worstAtZ = p.z;
    }
    // The finish line shows one step beyond it, and that step brakes the car to a stop.
    reached = rules->isFinish && p.z > spec.finish.z;
  }
  EXPECT_TRUE(reached) << spec.file << ": stopped at z " << m.PlayerCarPosition().z << " with guide point "
                       << assist->currentPointIndex << " of " << last;
  EXPECT_LT(worst, spec.roadHalfWidth) << spec.file << ": " << worst << " m off the centre at z " << worstAtZ;
  for (int second = 0; second < 3; ++second) {
    game.Run(1.0);
    countDraws();
  }
  EXPECT_LE(mostDraws, 100) << spec.file;
}

TEST(PedalRelease, ACarAtFullSpeedStopsShortlyAfterThePedalIsReleased) {
  test::GamePlayHarness game;
  GameManager& m = game.Manager();
  game.Run(0.5);
  m.PressPedal();
  game.Run(6.0);
  ASSERT_GT(m.PlayerCarSpeed(), 15.f);
  m.ReleasePedal();
  game.Run(3.0);
  EXPECT_LT(std::abs(m.PlayerCarSpeed()), 0.5f);
  EXPECT_EQ(m.State(), MissionState::Playing) << "braking does not end the mission";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelDrive, ::testing::Range(0, 10),
                         [](const ::testing::TestParamInfo<int>& level) { return "Level" + std::to_string(level.param + 1); });

}  // namespace
}  // namespace game

namespace game {
namespace {

// Every pedal press kicks the car on by another 10 m/s, so a player who taps fast reaches
// speeds that cross metres in one physics step; the finish line must still catch the car.
TEST(FinishLineCrossing, ACarFarFasterThanAnyHeldPedalIsStillCaught) {
  const GameContent content = GameContent::Load(ContentLocator::Find());
  const LevelSpec& spec = content.levels.front();
  test::GamePlayHarness game;
  GameManager& m = game.Manager();
  game.Run(0.5);
  m.PressPedal();
  game.Run(0.1);
  auto* body = m.cars.ActiveCar->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  m.cars.ActiveCar->transform.SetPosition(engine::Vec3(spec.finish.x, spec.finish.y + 0.5f, spec.finish.z - 15.f));
  body->SetVelocity(engine::Vec3(0.f, 0.f, 900.f));  // 18 m per physics step
  game.Run(0.2);
  EXPECT_EQ(m.State(), MissionState::Finished) << "the car is at z " << m.PlayerCarPosition().z << ", the line at " << spec.finish.z;
}

}  // namespace
}  // namespace game
