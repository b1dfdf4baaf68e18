#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/MainLoopTasks.h"

namespace engine {
namespace {

// Each engine frame runs one step of every task; a task that ends itself or another during
// a step (as the outbox and the connectivity check do when they are destroyed) must leave
// the loop sound: a removed task does not run again, not even later in the same pass.
TEST(MainLoopTasks, EveryFrameStepsEachTaskOnceAndRemovalTakesEffectAtOnce) {
  Engine engine(1);
  std::vector<std::string> ran;
  MainLoopTasks::Id second = 0;
  MainLoopTasks::Id first = 0;
  first = MainLoopTasks::Add([&] {
    ran.push_back("first");
    MainLoopTasks::Remove(first);
    MainLoopTasks::Remove(second);
  });
  second = MainLoopTasks::Add([&] { ran.push_back("second"); });
  const MainLoopTasks::Id third = MainLoopTasks::Add([&] { ran.push_back("third"); });

  engine.Tick(1.0 / 60.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
  engine.Tick(1.0 / 60.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third", "third"}));
  MainLoopTasks::Remove(third);
  engine.Tick(1.0 / 60.0);
  EXPECT_EQ(ran.size(), 3u);
}

// A task added during a step waits for the next frame, so a step that starts follow-up work
// cannot run it unbounded within one frame.
TEST(MainLoopTasks, ATaskAddedDuringAStepRunsFromTheNextFrame) {
  Engine engine(1);
  int followUps = 0;
  MainLoopTasks::Id follow = 0;
  const MainLoopTasks::Id starter = MainLoopTasks::Add([&] {
    if (follow == 0) follow = MainLoopTasks::Add([&] { ++followUps; });
  });
  engine.Tick(1.0 / 60.0);
  EXPECT_EQ(followUps, 0);
  engine.Tick(1.0 / 60.0);
  EXPECT_EQ(followUps, 1);
  MainLoopTasks::Remove(starter);
  MainLoopTasks::Remove(follow);
}

}  // namespace
}  // namespace engine
