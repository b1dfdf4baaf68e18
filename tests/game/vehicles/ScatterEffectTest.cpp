/*
 * Plays a burst with a single shard and compares its position and scale with the values worked out
 * from the effect's age. Showing the root starts the burst; at the end of its lifetime a one-shot
 * hides the root, while a looping one begins again.
 */
#include "game/vehicles/ScatterEffect.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace game {
namespace {

using engine::Vec3;

struct Burst {
  explicit Burst(bool loop) {
    engine::Engine::BuildScope scope(engine);
    root = &engine.CreateObject("shatterGlass");
    piece = &engine.CreateObject("shard", &root->transform);
    piece->transform.SetLocalPosition(Vec3(0.f, 1.f, 0.f));
    effect = &root->AddComponent<ScatterEffect>();
    effect->velocities = {Vec3(2.f, 0.f, 0.f)};
    effect->gravity = Vec3(0.f, -10.f, 0.f);
    effect->growthPerSecond = 1.f;
    effect->lifetime = 1.f;
    effect->loop = loop;
    // Hidden during setup, so the burst begins when the test shows it.
    root->SetActive(false);
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest step, so a quotient just under 30 still gives 30 ticks.
    for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) engine.Tick(0.02);
  }
  engine::Engine engine;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* piece = nullptr;
  ScatterEffect* effect = nullptr;
};

TEST(ScatterEffect, OneShotFliesHidesItselfAndReplaysFromTheStartWhenShownAgain) {
  Burst burst(/*loop=*/false);
  burst.root->SetActive(true);
  burst.Run(0.5);
  // The expected path uses the effect's own age: x = 2t, y = 1 - 10t²/2 and scale 1 + t. At t =
  // 0.5 that is 1, -0.25 and 1.5.
  const float t = burst.effect->Age();
  EXPECT_NEAR(burst.piece->transform.LocalPosition().x, 2.f * t, 1e-4f);
  EXPECT_NEAR(burst.piece->transform.LocalPosition().y, 1.f - 5.f * t * t, 1e-4f);
  EXPECT_NEAR(burst.piece->transform.LocalScale().x, 1.f + t, 1e-4f);
  burst.Run(0.6);
  EXPECT_FALSE(burst.root->ActiveSelf()) << "a spent burst hides so the next impact can show it";
  burst.root->SetActive(true);
  // No tick runs after showing the root, so the reset has to happen on activation.
  EXPECT_NEAR(burst.piece->transform.LocalPosition().x, 0.f, 1e-5f);
  EXPECT_NEAR(burst.piece->transform.LocalPosition().y, 1.f, 1e-5f);
}

TEST(ScatterEffect, LoopingSmokeStartsOverUntilHidden) {
  Burst smoke(/*loop=*/true);
  smoke.root->SetActive(true);
  // Two and a half lifetimes cover two restarts.
  smoke.Run(2.5);
  EXPECT_TRUE(smoke.root->ActiveSelf());
  EXPECT_LT(smoke.effect->Age(), 1.f);
  EXPECT_NEAR(smoke.piece->transform.LocalPosition().x, 2.f * smoke.effect->Age(), 1e-4f);
}

}  // namespace
}  // namespace game
