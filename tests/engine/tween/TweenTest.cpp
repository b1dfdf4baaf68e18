/*
 * Easing curves are checked at known points, then tweens are started through Tweens(engine) and
 * moved on by engine ticks of 0.02 s. The tests read the transform, the callback value or a
 * completion counter to see how far a tween has come. Together they cover delay, paused time,
 * rotation, stopping and the loss of a target.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

TEST(Ease, KnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // OutQuad at 0.5 gives 1 - 0.5 * 0.5 = 0.75, and Default must give the same there. The last case
  // shows that a time beyond 1 is held at the end value.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},  {Ease::OutBack, 0.f, 0.f},
      {Ease::OutBack, 1.f, 1.f},      {Ease::OutBounce, 1.f, 1.f},   {Ease::OutBounce, 0.f, 0.f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::Default, 0.5f, 0.75f}, {Ease::Linear, 2.f, 1.f},
  };
  for (const auto& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " " << c.t;
  float peak = 0.f;
  for (float t = 0.f; t <= 1.f; t += 0.01f) peak = std::max(peak, EaseValue(Ease::OutBack, t));
  EXPECT_GT(peak, 1.05f) << "out-back overshoots";
}

TEST(Tween, MovesWithDelayEaseAndCompletion) {
  Engine engine;
  auto& coin = engine.CreateObject("coin");
  int completed = 0;
  Tweens(engine).MoveLocal(coin.transform, {10.f, 0.f, 0.f}, 0.5f).SetEase(Ease::Linear).SetDelay(0.1f).OnComplete([&] {
    ++completed;
  });
  for (int i = 0; i < 5; ++i) engine.Tick(0.02);  // delay used up
  EXPECT_NEAR(coin.transform.LocalPosition().x, 0.f, 1e-4f);
  // 0.26 s of a 0.5 s move is 0.52 of the way, and 0.52 * 10 = 5.2. Time spent in the delay must
  // not count as motion.
  for (int i = 0; i < 13; ++i) engine.Tick(0.02);  // 0.26 s of motion
  EXPECT_NEAR(coin.transform.LocalPosition().x, 5.2f, 1e-3f);
  // These 0.4 s run past the end, so the position must stop exactly on the target and the
  // completion must not repeat.
  for (int i = 0; i < 20; ++i) engine.Tick(0.02);
  EXPECT_FLOAT_EQ(coin.transform.LocalPosition().x, 10.f);
  EXPECT_EQ(completed, 1);
}

TEST(Tween, UnscaledRunsWhilePausedScaledHolds) {
  Engine engine;
  engine.time.timeScale = 0.f;
  float scaled = 0.f, unscaled = 0.f;
  auto& owner = engine.CreateObject("o");
  Tweens(engine).Value(&owner, 0.f, 1.f, 0.2f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  Tweens(engine).Value(&owner, 0.f, 1.f, 0.2f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled();
  // 0.4 s of ticks is twice the duration: enough for the unscaled tween to finish, while the
  // scaled one sees no time pass.
  for (int i = 0; i < 20; ++i) engine.Tick(0.02);
  EXPECT_FLOAT_EQ(unscaled, 1.f);
  EXPECT_FLOAT_EQ(scaled, 0.f);
}

TEST(Tween, RotatesTheShortWayRound) {
  Engine engine;
  auto& wheel = engine.CreateObject("w");
  wheel.transform.SetLocalEulerAngles({0.f, 350.f, 0.f});
  // From 350 to 10 the short way is 20 degrees through 360. Blending the plain numbers would stand
  // at 180 halfway.
  Tweens(engine).RotateLocal(wheel.transform, {0.f, 10.f, 0.f}, 0.2f).SetEase(Ease::Linear);
  for (int i = 0; i < 5; ++i) engine.Tick(0.02);
  EXPECT_NEAR(wheel.transform.LocalEulerAngles().y, 0.f, 1e-2f);  // halfway: 350 → 360
}

TEST(Tween, StopAllDoesNotCompleteAndDeadTargetsAreDropped) {
  Engine engine;
  auto& a = engine.CreateObject("a");
  auto& b = engine.CreateObject("b");
  int completed = 0;
  Tweens(engine).MoveLocal(a.transform, {1.f, 0.f, 0.f}, 1.f).OnComplete([&] { ++completed; });
  const TweenId stopped = Tweens(engine).MoveLocal(a.transform, {1.f, 0.f, 0.f}, 1.f).OnComplete([&] { ++completed; }).Id();
  Tweens(engine).MoveLocal(b.transform, {1.f, 0.f, 0.f}, 0.1f).OnComplete([&] { ++completed; });
  // Passing true finishes the tween at once and runs its callback, which is the only completion
  // this test allows.
  Tweens(engine).Stop(stopped, true);
  EXPECT_EQ(completed, 1) << "stop with completion jumps to the end";
  engine.Destroy(b);
  engine.Tick(0.02);
  // With the tick before, 0.22 s pass, so the 0.1 s tween on b would have completed had its target
  // lived.
  for (int i = 0; i < 10; ++i) engine.Tick(0.02);
  EXPECT_EQ(completed, 1) << "a destroyed target's completion never runs";
  // The first tween on a lasts 1 s and is still running here. The 1.2 s of ticks that follow would
  // complete it if StopAll had left it in place.
  Tweens(engine).StopAll();
  for (int i = 0; i < 60; ++i) engine.Tick(0.02);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens(engine).RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
