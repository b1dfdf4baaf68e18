#include "engine/core/ServiceClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

TEST(ServiceClock, AnswersRunWhenDueInDueThenSchedulingOrderAndSeeTheirOwnMoment) {
  ServiceClock clock;
  std::vector<std::string> heard;
  const auto note = [&](std::string what) { return [&, what] { heard.push_back(what + "@" + std::to_string(clock.Now())); }; };
  clock.After(0.5, note("late"));
  clock.After(0.2, note("first"));
  clock.After(0.2, note("second"));
  // An answer that asks for another one: the follow-up is due 0.1 s after the answer's
  // own moment, not after the end of the advance, and queues behind what was promised first.
  clock.After(0.1, [&] {
    heard.push_back("load@" + std::to_string(clock.Now()));
    clock.After(0.1, note("show"));
  });
  clock.AdvanceTo(0.19);
  EXPECT_EQ(heard, (std::vector<std::string>{"load@0.100000"}));
  clock.AdvanceTo(0.4);
  EXPECT_EQ(heard, (std::vector<std::string>{"load@0.100000", "first@0.200000", "second@0.200000", "show@0.200000"}));
  EXPECT_DOUBLE_EQ(clock.Now(), 0.4);
  clock.AdvanceTo(0.3);  // never back
  EXPECT_DOUBLE_EQ(clock.Now(), 0.4);
  clock.AdvanceBy(0.1);
  EXPECT_EQ(heard.back(), "late@0.500000");
  EXPECT_EQ(clock.Pending(), 0u);
}

TEST(ServiceClock, TimersOfAServiceThatIsGoneNeverAnswer) {
  ServiceClock clock;
  int answers = 0;
  auto timers = std::make_unique<ServiceTimers>(clock);
  timers->After(0.1, [&] { ++answers; });
  const auto cancelled = timers->After(0.1, [&] { answers += 100; });
  timers->Cancel(cancelled);
  clock.AdvanceBy(0.1);
  EXPECT_EQ(answers, 1);
  timers->After(0.1, [&] { ++answers; });
  // An answer that ends its own service (the SDK torn down from a callback) must not crash.
  timers->After(0.05, [&] { timers.reset(); });
  clock.AdvanceBy(1.0);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(clock.Pending(), 0u);
}

TEST(ServiceClock, TheEngineMovesItByTheFrameDurationsNotTheWallClock) {
  // A slow machine (a sleep per frame) hears the answer in the same frame as a fast one.
  for (const auto pause : {std::chrono::milliseconds{0}, std::chrono::milliseconds{30}}) {
    Engine engine;
    long answeredInFrame = -1;
    engine.serviceClock.After(0.25, [&] { answeredInFrame = engine.time.frameCount; });
    for (int frame = 0; frame < 5; ++frame) {
      engine.Tick(0.1);
      std::this_thread::sleep_for(pause);
    }
    EXPECT_EQ(answeredInFrame, 3) << "pause " << pause.count() << " ms";
  }
}

}  // namespace
}  // namespace engine
