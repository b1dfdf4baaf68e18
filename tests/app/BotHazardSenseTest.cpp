// The bot's sense of the crushers: coming up to a block that will be down when the car
// gets there, it lets go of the pedal; to one that will be up, it drives on.
#include "app/BotHazardSense.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/obstacles/CrusherDrop.h"
#include "game/obstacles/CrusherTestSupport.h"
#include "game/scenes/GamePlayHarness.h"

namespace {


TEST(BotHazardSense, LetsGoBeforeABlockThatWillBeDownAndDrivesUnderOneThatWillBeUp) {
  constexpr float kBack = 20.f, kSpeed = 20.f;
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    for (bool downOnArrival : {true, false}) {
      game::test::GamePlayHarness game([](platform::PersistentStore& s) { s.SetInt("CurrentLevelNo", 3); });
      game::GameManager& m = game.Manager();
      game::CrusherDrop& drop = game::test::FirstCrusher(game.engine);
      m.PressPedal();
      game.Run(0.1);
      m.cars.ActiveCar->transform.SetPosition(drop.transform.TransformPoint(engine::Vec3(0.f, 0.6f, -kBack)));
      m.cars.ActiveCar->GetComponent<engine::Rigidbody>()->SetVelocity(engine::Vec3(0.f, 0.f, kSpeed));
      game.Run(game::test::GamePlayHarness::kFrame);
      // Set the beat so the car would arrive in the middle of the rest, or of the hang.
      const double arrival = game.engine.time.time + (kBack - drop.halfFootprint.y - 2.2f) / m.PlayerCarSpeed();
      const double wanted = downOnArrival ? drop.hangSeconds + drop.fallSeconds + drop.restSeconds / 2.f
                                          : drop.hangSeconds / 2.f - 0.2f;
      drop.phase = static_cast<float>(wanted - arrival);
      app::BotHazardSense sense(seed);
      sense.BeginMission();
      EXPECT_EQ(sense.WantsPedal(game.engine, m), !downOnArrival) << "seed " << seed << (downOnArrival ? " down" : " up");
    }
  }
}

TEST(BotHazardSense, MisjudgesMoreOnEveryLaterLevelAndPastTheLastLevelAsOnIt) {
  // The share of missions the bot wins is meant to fall level by level; a spread that
  // shrank somewhere would put a bump in it, and a level past the table must not read
  // outside it.
  double previous = 0.0;
  for (int level = 1; level <= 12; ++level) {
    const double spread = app::BotHazardSense::TimingErrorSeconds(level);
    EXPECT_GE(spread, previous) << "level " << level;
    EXPECT_GT(spread, 0.0) << "level " << level;
    previous = spread;
  }
  EXPECT_EQ(app::BotHazardSense::TimingErrorSeconds(12), app::BotHazardSense::TimingErrorSeconds(10));
  EXPECT_EQ(app::BotHazardSense::TimingErrorSeconds(0), app::BotHazardSense::TimingErrorSeconds(1));
}

}  // namespace
