// Each group of touching bodies is solved in the most passes any of its bodies asks for.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::PhysicsScene;

// Two stacks of five unit boxes on the ground, 20 m apart, each box asking for the passes
// its stack is given (0: the world's number); returns every box's height after a second.
std::vector<float> StackHeights(int leftPasses, int rightPasses, int leftTopPasses = -1) {
  PhysicsScene s;
  s.Ground();
  std::vector<Rigidbody*> boxes;
  for (int stack = 0; stack < 2; ++stack) {
    for (int level = 0; level < 5; ++level) {
      Rigidbody& box = s.Box("box", {stack * 20.f, 0.5f + 1.02f * static_cast<float>(level), 0.f}, 1.f);
      box.SetSolverIterations(stack == 0 ? leftPasses : rightPasses);
      boxes.push_back(&box);
    }
  }
  if (leftTopPasses >= 0) boxes[4]->SetSolverIterations(leftTopPasses);
  s.Seconds(1.f);
  std::vector<float> heights;
  for (const Rigidbody* box : boxes) heights.push_back(box->transform.Position().y);
  return heights;
}

std::vector<float> Left(const std::vector<float>& h) { return {h.begin(), h.begin() + 5}; }
std::vector<float> Right(const std::vector<float>& h) { return {h.begin() + 5, h.end()}; }

TEST(SolverIterationsTest, AGroupGetsTheMostPassesAnyOfItsBodiesAsksFor) {
  const std::vector<float> asked = StackHeights(0, 0);
  // The top box asks for two, the boxes under it for the world's ten: the stack gets ten.
  EXPECT_EQ(Left(StackHeights(0, 0, 2)), Left(asked));
  // Every box asks for ten, as the world would give them.
  EXPECT_EQ(Left(StackHeights(10, 0)), Left(asked));
}

TEST(SolverIterationsTest, AGroupSolvedInFewerPassesLeavesTheOthersAsTheyWere) {
  const std::vector<float> full = StackHeights(0, 0);
  const std::vector<float> fewer = StackHeights(0, 1);
  EXPECT_EQ(Left(fewer), Left(full));
  // The stack that asked for one pass a step was solved in one: it stands otherwise.
  EXPECT_NE(Right(fewer), Right(full));
}

}  // namespace
}  // namespace engine
