/*
 * Gathers the cost of a frame into one FrameFigures value and turns it into text. ReadFrame takes
 * the drawing counts and the physics counts, Describe writes them as labelled words, and
 * FigureNamed picks one by the same labels. FramePeaks::Sample feeds on ReadFrame over a run, and
 * Summary reuses Describe for the closing line.
 */
#include "app/FrameFigures.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FrameCount.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

std::string Milliseconds(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", ms);
  return text;
}

}  // namespace

FrameFigures ReadFrame(engine::Engine& engine) {
  FrameFigures figures;
  // With no renderer the draws are counted for a 540 by 960 screen.
  const engine::Renderer* renderer = engine::Renderer::Of(engine);
  const engine::FrameStats drawn =
      engine::CountFrame(engine, renderer ? renderer->ScreenSize() : engine::Vec2(540.f, 960.f));
  figures.draws = drawn.drawCalls;
  figures.triangles = drawn.triangles;
  // Without a physics world the four physics figures keep their zeros.
  if (const engine::PhysicsWorld* world = engine::PhysicsWorld::Find(engine)) {
    const engine::PhysicsStats physics = world->Stats();
    figures.bodies = physics.bodies;
    figures.awake = physics.bodiesAwake;
    figures.pairs = physics.pairs;
    figures.stepMilliseconds = physics.stepMilliseconds;
  }
  return figures;
}

std::string Describe(const FrameFigures& f) {
  return "draws " + std::to_string(f.draws) + " triangles " + std::to_string(f.triangles) + " bodies " +
         std::to_string(f.bodies) + " awake " + std::to_string(f.awake) + " pairs " + std::to_string(f.pairs) +
         " step " + Milliseconds(f.stepMilliseconds);
}

double FigureNamed(const FrameFigures& f, const std::string& name) {
  if (name == "draws") return f.draws;
  if (name == "triangles") return f.triangles;
  if (name == "bodies") return f.bodies;
  if (name == "awake") return f.awake;
  if (name == "pairs") return f.pairs;
  if (name == "step") return f.stepMilliseconds;
  throw std::out_of_range(name);
}

void FramePeaks::Sample(engine::Engine& engine) {
  const engine::PhysicsWorld* world = engine::PhysicsWorld::Find(engine);
  if (world) {
    const double step = world->LastStepMilliseconds();
    stepSum_ += step;
    stepMax_ = std::max(stepMax_, step);
    ++steps_;
  }
  // The counter is compared before it goes up, so calls 1, 61, 121 and so on read the whole frame.
  if (frames_++ % kFramesPerSample != 0) return;
  const FrameFigures now = ReadFrame(engine);
  // Each peak is kept by itself, so the figures in one summary may come from different frames.
  peak_.draws = std::max(peak_.draws, now.draws);
  peak_.triangles = std::max(peak_.triangles, now.triangles);
  peak_.bodies = std::max(peak_.bodies, now.bodies);
  peak_.awake = std::max(peak_.awake, now.awake);
  peak_.pairs = std::max(peak_.pairs, now.pairs);
}

std::string FramePeaks::Summary() const {
  FrameFigures shown = peak_;
  // The guard avoids dividing by zero when no step was sampled.
  shown.stepMilliseconds = steps_ ? stepSum_ / static_cast<double>(steps_) : 0.0;
  std::string line = "frame peak " + Describe(shown);
  // Five is the length of "step ", so "step 0.52" becomes "step mean 0.52".
  line.insert(line.rfind("step ") + 5, "mean ");
  return line + " max " + Milliseconds(stepMax_);
}

}  // namespace app
