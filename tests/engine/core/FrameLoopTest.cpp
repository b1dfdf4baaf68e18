/*
 * Runs a small engine tick by tick and checks what happens in a frame and in which order: physics
 * steps, updates, routines, delayed calls, destruction and drawing. Small behaviours record their
 * calls in counters or lists, which the tests compare with counts worked out from tick length and
 * time scale. Further tests cover transforms, angles and the random generator, and the last one a
 * suspended engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct StepCounter : Behaviour {
  int fixed = 0;
  int frames = 0;
  void FixedUpdate() override { ++fixed; }
  void Update() override { ++frames; }
};

// Updates run once per tick whatever the time scale, while fixed steps follow scaled time. For the
// long hitch, a third of a second holds 16.7 steps of 0.02 s, and only the 16 whole ones run.
TEST(FrameLoop, PhysicsStepsFollowScaledTime) {
  struct Case {
    double frameSeconds;
    float timeScale;
    int frames;
    int expectedSteps;
  };
  const Case cases[] = {
      {1.0 / 60.0, 1.f, 60, 50},  // 1 s of game time at 0.02 s per step
      {0.02, 1.f, 10, 10},
      {0.05, 1.f, 4, 10},         // 2.5 steps per frame on average
      {1.0 / 30.0, 0.5f, 30, 25}, // half speed: half the steps
      {1.0 / 60.0, 0.f, 60, 0},   // paused
      {2.0, 1.f, 1, 16},          // a long hitch is cut to a third of a second
  };
  for (const auto& c : cases) {
    // A new engine per case, so that no leftover fraction of a step carries over into the next
    // count.
    Engine engine;
    engine.time.timeScale = c.timeScale;
    auto& counter = engine.CreateObject("c").AddComponent<StepCounter>();
    for (int i = 0; i < c.frames; ++i) engine.Tick(c.frameSeconds);
    EXPECT_EQ(counter.fixed, c.expectedSteps) << "frame " << c.frameSeconds << " scale " << c.timeScale;
    EXPECT_EQ(counter.frames, c.frames);
  }
}

// A single tick of 0.02 s holds exactly one fixed step, so each entry appears once. A delayed call
// of 0 s still waits for its place after Update.
TEST(FrameLoop, HooksRunInTheWrittenOrder) {
  Engine engine;
  std::vector<std::string> order;
  struct Probe : Behaviour {
    std::vector<std::string>* order = nullptr;
    void FixedUpdate() override { order->push_back("fixed"); }
    void Update() override { order->push_back("update"); }
    void LateUpdate() override { order->push_back("late"); }
    Routine EndOfFrameProbe() {
      for (;;) {
        // The wait comes before the first entry, so starting the routine, which runs it up to
        // here, records nothing.
        co_await EndOfFrame{};
        order->push_back("endOfFrame");
      }
    }
    Routine StepProbe() {
      for (;;) {
        co_await NextFixedStep{};
        order->push_back("afterStep");
      }
    }
    void Start() override {
      StartRoutine(StepProbe());
      StartRoutine(EndOfFrameProbe());
      // Invoke looks the call up by name, so it has to be registered first.
      RegisterInvokable("Delayed", [this] { order->push_back("delayed"); });
      Invoke("Delayed", 0.f);
    }
  };
  engine.AddHook(Phase::BeforePhysicsStep, [&] { order.push_back("vehicles"); });
  engine.AddHook(Phase::PhysicsStep, [&] { order.push_back("world"); });
  engine.AddHook(Phase::Tweens, [&] { order.push_back("tweens"); });
  engine.AddHook(Phase::Render, [&] { order.push_back("render"); });
  engine.CreateObject("p").AddComponent<Probe>().order = &order;
  engine.Tick(0.02);
  EXPECT_EQ(order, (std::vector<std::string>{"fixed", "vehicles", "world", "afterStep", "update", "delayed", "tweens",
                                             "late", "render", "endOfFrame"}));
}

// Sixty paused ticks make 1.2 s of real time, in which only the real wait ends. The scaled one
// needs another 0.5 s at normal speed and wakes at 1.2 + 0.5 = 1.7. NextFrame wakes on paused
// frames too, hence 60 + 30 = 90.
TEST(FrameLoop, RoutinesWakeOnScaledAndRealTime) {
  Engine engine;
  struct Waiter : Behaviour {
    // -1 stands for "not woken yet", which the check during the pause relies on.
    double scaledWokeAt = -1, realWokeAt = -1;
    int frames = 0;
    Routine Scaled() {
      co_await Seconds{0.5f};
      scaledWokeAt = engine().time.unscaledTime;
    }
    Routine Real() {
      co_await RealSeconds{0.5f};
      realWokeAt = engine().time.unscaledTime;
    }
    Routine CountFrames() {
      for (;;) {
        co_await NextFrame{};
        ++frames;
      }
    }
  };
  auto& w = engine.CreateObject("w").AddComponent<Waiter>();
  w.StartRoutine(w.Scaled());
  w.StartRoutine(w.Real());
  // Started under a name so that StopRoutine can find it; the id is kept to ask whether it still
  // runs.
  const RoutineId counter = w.StartRoutine("count", w.CountFrames());
  engine.time.timeScale = 0.f;
  for (int i = 0; i < 60; ++i) engine.Tick(0.02);
  EXPECT_NEAR(w.realWokeAt, 0.5, 1e-6) << "real waits run while paused";
  EXPECT_LT(w.scaledWokeAt, 0.0) << "scaled waits hold while paused";
  engine.time.timeScale = 1.f;
  for (int i = 0; i < 30; ++i) engine.Tick(0.02);
  EXPECT_NEAR(w.scaledWokeAt, 1.7, 1e-6);
  EXPECT_EQ(w.frames, 90);
  EXPECT_TRUE(engine.routines.IsRunning(counter));
  w.StopRoutine("count");
  engine.Tick(0.02);
  EXPECT_EQ(w.frames, 90);
  EXPECT_FALSE(engine.routines.IsRunning(counter));
}

TEST(FrameLoop, RoutinesStopWithTheirObject) {
  Engine engine;
  struct Looper : Behaviour {
    int* count = nullptr;
    Routine Loop() {
      for (;;) {
        ++*count;
        co_await NextFrame{};
      }
    }
  };
  int count = 0;
  auto& o = engine.CreateObject("o");
  auto& l = o.AddComponent<Looper>();
  // Must be set before StartRoutine, because Loop runs at once and writes through the pointer.
  l.count = &count;
  l.StartRoutine(l.Loop());
  EXPECT_EQ(count, 1) << "runs at once up to its first wait";
  engine.Tick(0.02);
  EXPECT_EQ(count, 2);
  o.SetActive(false);
  engine.Tick(0.02);
  o.SetActive(true);
  engine.Tick(0.02);
  EXPECT_EQ(count, 2) << "deactivation stopped it for good";
  // Counts to 3 at once. The tick after Destroy adds the fourth, since the object lives until that
  // frame ends, and the next tick adds nothing.
  l.StartRoutine(l.Loop());
  engine.Destroy(o);
  engine.Tick(0.02);  // still alive until the frame ends
  engine.Tick(0.02);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(engine.routines.RunningCount(), 0u);
}

TEST(FrameLoop, DelayedCallsByNameAndCancellation) {
  Engine engine;
  std::vector<std::string> calls;
  struct Caller : Behaviour {
    std::vector<std::string>* calls = nullptr;
    void Awake() override {
      RegisterInvokable("GameFail", [this] { calls->push_back("GameFail"); });
      RegisterInvokable("Tick", [this] { calls->push_back("Tick"); });
    }
  };
  auto& obj = engine.CreateObject("c");
  Caller* callerPtr = nullptr;
  {
    // Awake has run by the time the scope closes, so both names are registered before the first
    // Invoke.
    Engine::BuildScope scope(engine);
    callerPtr = &obj.AddComponent<Caller>();
    callerPtr->calls = &calls;
  }
  auto& c = *callerPtr;
  c.Invoke("GameFail", 0.1f);
  c.InvokeRepeating("Tick", 0.05f, 0.05f);
  EXPECT_TRUE(c.IsInvoking("GameFail"));
  // The repeating call is due at 0.05 s, between two frames, and runs on the frame at 0.06. Its
  // next turn is at 0.10, so four ticks bring exactly one call.
  for (int i = 0; i < 4; ++i) engine.Tick(0.02);  // t = 0.08
  EXPECT_EQ(calls, std::vector<std::string>{"Tick"});
  engine.Tick(0.02);  // t = 0.10: both due; the earlier-scheduled Tick (0.10) ties, order kept
  EXPECT_EQ(calls, (std::vector<std::string>{"Tick", "GameFail", "Tick"}));
  EXPECT_FALSE(c.IsInvoking("GameFail"));
  c.CancelInvoke("Tick");
  for (int i = 0; i < 10; ++i) engine.Tick(0.02);
  EXPECT_EQ(calls.size(), 3u);

  c.Invoke("GameFail", 0.05f);
  engine.time.timeScale = 0.f;
  for (int i = 0; i < 10; ++i) engine.Tick(0.02);
  EXPECT_EQ(calls.size(), 3u) << "scaled time: a paused game holds delayed calls";
  // The held GameFail call goes with its object, so letting time run again must not bring it back.
  engine.Destroy(c.gameObject);
  engine.Tick(0.02);
  engine.time.timeScale = 1.f;
  engine.Tick(0.1);
  engine.Tick(0.1);
  EXPECT_EQ(calls.size(), 3u);
}

TEST(FrameLoop, TimedDestroyRunsAfterItsDelay) {
  Engine engine;
  auto& debris = engine.CreateObject("debris");
  // The weak reference turns false once the object is gone, so the test can look without touching
  // a destroyed object.
  WeakRef<SceneObject> ref(&debris);
  engine.Destroy(debris, 0.1f);
  for (int i = 0; i < 4; ++i) engine.Tick(0.02);
  EXPECT_TRUE(ref);
  engine.Tick(0.02);
  EXPECT_FALSE(ref);
}

// A yaw of 90 degrees turns the parent's forward axis to +X, so a child 2 ahead of (0, 0, 10) sits
// at (2, 0, 10). The translation follows world axes and moves it to x = 3, where it stays when
// unparented.
TEST(Transform, WorldPoseThroughParents) {
  Engine engine;
  auto& parent = engine.CreateObject("p");
  auto& child = engine.CreateObject("c", &parent.transform);
  parent.transform.SetPosition({0.f, 0.f, 10.f});
  parent.transform.SetEulerAngles({0.f, 90.f, 0.f});
  child.transform.SetLocalPosition({0.f, 0.f, 2.f});
  const Vec3 p = child.transform.Position();
  EXPECT_NEAR(p.x, 2.f, 1e-5f);
  EXPECT_NEAR(p.z, 10.f, 1e-5f);
  EXPECT_NEAR(child.transform.Forward().x, 1.f, 1e-5f);
  const auto before = child.transform.Version();
  parent.transform.Translate({1.f, 0.f, 0.f});
  EXPECT_GT(child.transform.Version(), before) << "moving a parent moves the child";
  child.transform.SetParent(nullptr);
  EXPECT_NEAR(child.transform.Position().x, 3.f, 1e-5f) << "world pose kept when unparented";
}

TEST(Transform, EulerAnglesRoundTripIn0To360) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 180, 5}, {80, 270, 300}, {0, 359, 0}};
  for (const Vec3& e : cases) {
    const Vec3 back = math::EulerAngles(math::Euler(e));
    const Quat a = math::Euler(e), b = math::Euler(back);
    // Compares rotations and not angles, since different angle triples can mean the same rotation.
    // The absolute value is needed because q and -q are the same rotation too.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.f);
      EXPECT_LT(back[i], 360.f);
    }
  }
  // The result is the short way round with its sign: from 350 to 10 is 20 forward, and from 10 to
  // 350 is 20 back.
  EXPECT_NEAR(math::DeltaAngle(350.f, 10.f), 20.f, 1e-4f);
  EXPECT_NEAR(math::DeltaAngle(10.f, 350.f), -20.f, 1e-4f);
}

// The whole-number range leaves out its upper end, except that an empty range such as 5 to 5 gives
// the lower bound.
TEST(Random, SameSeedSameSequenceAndRangesHold) {
  Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(0, 10);
    EXPECT_EQ(x, b.Range(0, 10));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 10);
    const float f = a.Range(-10.f, 10.f);
    // b has to make each draw that a makes, even where the value is not used, or the two sequences
    // drift apart and the next round's comparison fails.
    b.Range(-10.f, 10.f);
    EXPECT_GE(f, -10.f);
    EXPECT_LE(f, 10.f);
    EXPECT_LE(glm::length(a.InsideUnitSphere()), 1.f);
    b.InsideUnitSphere();
  }
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Of the 40 ticks before the cover lifts, 10 run the game and 30 are suspended. Drawing and the
// platform clock go through all 40, for 0.8 s of outside time.
TEST(FrameLoopSuspended, ACoveredAppRunsNoGameOnlyItsPlatformClocksAndThePicture) {
  Engine engine;
  auto& counter = engine.CreateObject("c").AddComponent<StepCounter>();
  double outside = 0.0;
  engine.AddPlatformClock([&outside](double seconds) { outside += seconds; });
  int drawn = 0;
  engine.AddHook(Phase::Render, [&drawn] { ++drawn; });
  int queued = 0;
  bool covered = false;
  // The engine asks this function, so changing covered is enough to suspend or resume it from the
  // next tick.
  engine.suspended = [&covered] { return covered; };

  for (int i = 0; i < 10; ++i) engine.Tick(0.02);
  const int framesBefore = counter.frames, stepsBefore = counter.fixed;
  const double gameTime = engine.time.time;
  covered = true;
  engine.mainThread.Post([&queued] { ++queued; });
  for (int i = 0; i < 30; ++i) engine.Tick(0.02);
  EXPECT_EQ(counter.frames, framesBefore);
  EXPECT_EQ(counter.fixed, stepsBefore);
  EXPECT_EQ(engine.time.time, gameTime) << "the game's clock stands still";
  EXPECT_EQ(queued, 0) << "work for the game waits for the game";
  EXPECT_EQ(engine.suspendedFrames, 30);
  EXPECT_EQ(drawn, 40) << "the cover is still drawn";
  EXPECT_NEAR(outside, 40 * 0.02, 1e-9);

  covered = false;
  // One tick runs the waiting work and exactly one update; the 30 covered frames are not made up
  // for.
  engine.Tick(0.02);
  EXPECT_EQ(queued, 1);
  EXPECT_EQ(counter.frames, framesBefore + 1);
}

}  // namespace
}  // namespace engine
