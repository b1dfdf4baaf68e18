// The crusher's beat and what it does to a car under it, on the real scene; and the bot
// that reads the beat and holds back for it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/LevelsData.h"
#include "game/obstacles/CrusherDrop.h"
#include "game/obstacles/CrusherTestSupport.h"
#include "game/scenes/GamePlayHarness.h"
#include "game/vehicles/CameraFollower.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {
namespace {

TEST(CrusherDrop, HangsSlamsRestsAndRisesOnASteadyBeat) {
  engine::Engine engine;
  // hang 1.3, fall 0.25, rest 0.75, rise 1.1: a 3.4 s beat
  CrusherDrop& drop = engine.CreateObject("crusherGantry").AddComponent<CrusherDrop>();
  struct Case {
    double t;
    float height;
    bool closed;
  } const cases[] = {
      {0.0, 4.2f, false},    {1.2, 4.2f, false},   {1.3 + 0.125, 3.15f, false},  // a quarter of the way down at half time
      {1.3 + 0.24, 0.33f, true},  // all but down: a car under it is hit
      {1.8, 0.f, true},      {2.29, 0.f, true},    {2.3 + 0.55, 2.1f, false},  // half way up
      {3.4, 4.2f, false},    {3.4 + 1.8, 0.f, true},                           // the next beat is the same
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(drop.HeightAt(c.t), c.height, 0.25f) << "t " << c.t;
    EXPECT_EQ(drop.ClosedAt(c.t), c.closed) << "t " << c.t;
  }
  drop.phase = 1.0f;  // a second into its beat at time 0
  EXPECT_EQ(drop.ClosedAt(0.8), true);
  EXPECT_EQ(drop.ClosedAt(1.8), false);
  EXPECT_TRUE(drop.ClosedDuring(0.0, 0.6)) << "the fall starts within the window";
  EXPECT_FALSE(drop.ClosedDuring(1.8, 3.5)) << "risen, hanging";
}


TEST(CrusherDrop, ACarUnderTheBlockIsCrushedOncePerFallAndACarBesideItNever) {
  test::GamePlayHarness game([](platform::PersistentStore& s) { s.SetInt("CurrentLevelNo", 3); });
  GameManager& m = game.Manager();
  CrusherDrop& drop = test::FirstCrusher(game.engine);
  drop.crushDamage = 10.f;  // small, so the car lives to be crushed again
  // The beat runs once play has started; the pedal let go again, the car stays where it is put.
  m.PressPedal();
  m.ReleasePedal();
  struct Case {
    float sideways;  // from the block's centre
    float lost;      // over two beats
  } const cases[] = {{0.f, 20.f}, {3.5f, 20.f}, {6.f, 0.f}};
  for (const Case& c : cases) {
    auto* damage = m.cars.ActiveCar->GetComponent<VehicleDamage>();
    const float before = damage->maxDamage;
    const engine::Vec3 at = drop.transform.TransformPoint(engine::Vec3(c.sideways, 0.6f, 0.f));
    // Two whole beats from a moment the block is up: two falls.
    while (drop.ClosedAt(CrusherDrop::BeatClock())) game.Run(test::GamePlayHarness::kFrame);
    m.cars.ActiveCar->transform.SetPosition(at);
    m.cars.ActiveCar->GetComponent<engine::Rigidbody>()->SetVelocity(engine::Vec3(0.f));
    game.Run(2.0 * drop.CycleSeconds());
    EXPECT_NEAR(before - damage->maxDamage, c.lost, 0.01f) << "sideways " << c.sideways;
  }
}

TEST(CrusherDrop, AFullCrushWrecksTheCarAndShakesTheCamera) {
  test::GamePlayHarness game([](platform::PersistentStore& s) { s.SetInt("CurrentLevelNo", 3); });
  GameManager& m = game.Manager();
  CrusherDrop& drop = test::FirstCrusher(game.engine);
  m.PressPedal();
  game.Run(0.2);
  m.cars.ActiveCar->transform.SetPosition(drop.transform.TransformPoint(engine::Vec3(0.f, 0.6f, 0.f)));
  game.Run(drop.CycleSeconds());
  EXPECT_LE(m.PlayerDamageAllowance(), 0.f);
  EXPECT_TRUE(m.cars.CamFollow->startShake || game.Shown("gameFailScreen"));
  game.Run(4.0);
  EXPECT_TRUE(game.Shown("GameFailScreen")) << "a crushed car is wrecked";
}

// Seconds from the first press of the pedal to each time the block lands on the road, over
// the first beats of play: when a car coming up to it would find it down.
std::vector<double> LandingsAfterThePress(test::GamePlayHarness& game, const CrusherDrop& drop) {
  game.Manager().PressPedal();
  std::vector<double> landings;
  float lastHeight = drop.block->transform.LocalPosition().y;
  for (double t = 0.0; t < 3.0 * drop.CycleSeconds(); t += test::GamePlayHarness::kFrame) {
    game.Run(test::GamePlayHarness::kFrame);
    const float height = drop.block->transform.LocalPosition().y;
    if (height == 0.f && lastHeight > 0.f) landings.push_back(t);
    lastHeight = height;
  }
  return landings;
}

TEST(CrusherDrop, BeatsTheSameFromThePressHoweverLongTheGameRanBefore) {
  // A player who learns a level's rhythm must find it again: neither the missions played
  // before this one (their length shifts the game's clock) nor the wait on the start
  // screen may move the beat the car meets.
  struct Case {
    double playedBefore;  // seconds of game time on an earlier mission
    double waited;        // seconds on this mission's start screen before the first press
  } const cases[] = {{0.0, 0.0}, {7.3, 0.0}, {0.0, 2.9}, {41.7, 1.1}};
  std::vector<double> first;
  for (const Case& c : cases) {
    test::GamePlayHarness game([](platform::PersistentStore& s) { s.SetInt("CurrentLevelNo", 3); });
    if (c.playedBefore > 0.0) {
      game.Run(c.playedBefore);
      game.engine.LoadSceneImmediate("GamePlay");
      for (int frame = 0; frame < 600 && !FirstMissionLaidOut(); ++frame) game.Run(test::GamePlayHarness::kFrame);
      ASSERT_TRUE(FirstMissionLaidOut()) << "the mission was not laid out again";
    }
    game.Run(c.waited);
    const std::vector<double> landings = LandingsAfterThePress(game, test::FirstCrusher(game.engine));
    if (first.empty()) first = landings;
    ASSERT_EQ(landings.size(), first.size()) << "played before " << c.playedBefore << " s, waited " << c.waited;
    // The block moves in physics steps, so a landing may show a frame apart.
    for (std::size_t i = 0; i < landings.size(); ++i) {
      EXPECT_NEAR(landings[i], first[i], 1.5 * test::GamePlayHarness::kFrame)
          << "landing " << i << ", played before " << c.playedBefore << " s, waited " << c.waited << " s";
    }
  }
  EXPECT_GE(first.size(), 2u) << "the block should come down every beat";
}

}  // namespace
}  // namespace game
