// One contact search of a box against one road triangle, as a crate or brick lying on the
// road costs every step it is awake: found directly (BoxTriangleContacts) against Bullet's
// general convex search (GJK, with EPA once the box sinks past its margin), over the same
// poses: resting flat, sunk past the margin, tilted on an edge, on a corner, across the
// triangle's long edge, and just clear of it.
#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <vector>

#include "engine/physics/BoxTriangleContact.h"

namespace {

// A road triangle: 3 m along the road, 14 m across.
const btVector3 kTriangle[3] = {{-7.f, 0.f, 0.f}, {-7.f, 0.f, 3.f}, {7.f, 0.f, 0.f}};
const btVector3 kHalf(0.45f, 0.45f, 0.45f);
constexpr btScalar kMargin = 0.04f;
constexpr btScalar kThreshold = 0.02f;

std::vector<btTransform> Poses() {
  const btQuaternion flat = btQuaternion::getIdentity();
  const btQuaternion yawed(btVector3(0.f, 1.f, 0.f), 0.5f);
  const btQuaternion edge(btVector3(1.f, 0.f, 0.f), 0.785f);
  const btQuaternion corner = btQuaternion(btVector3(0.f, 0.f, 1.f), 0.6155f) * edge;
  return {btTransform(flat, {-3.f, 0.449f, 1.f}),  btTransform(yawed, {-3.f, 0.42f, 1.f}),
          btTransform(edge, {-3.f, 0.63f, 1.f}),   btTransform(corner, {-3.f, 0.77f, 1.f}),
          btTransform(yawed, {0.3f, 0.445f, 1.4f}), btTransform(flat, {-3.f, 0.47f, 1.f})};
}

struct Sink : btDiscreteCollisionDetectorInterface::Result {
  int points = 0;
  void setShapeIdentifiersA(int, int) override {}
  void setShapeIdentifiersB(int, int) override {}
  void addContactPoint(const btVector3&, const btVector3&, btScalar) override { ++points; }
};

void DirectSearch(benchmark::State& state) {
  const std::vector<btTransform> poses = Poses();
  Sink sink;
  for (auto _ : state) {
    for (const btTransform& pose : poses) {
      engine::BoxTriangleContacts(kHalf - btVector3(kMargin, kMargin, kMargin), kMargin, pose, kTriangle, kThreshold, sink);
    }
  }
  benchmark::DoNotOptimize(sink.points);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(poses.size()));
}
BENCHMARK(DirectSearch);

void BulletSearch(benchmark::State& state) {
  const std::vector<btTransform> poses = Poses();
  btBoxShape box(kHalf);
  box.setMargin(kMargin);
  btTriangleShape triangle(kTriangle[0], kTriangle[1], kTriangle[2]);
  triangle.setMargin(0.f);
  btGjkEpaPenetrationDepthSolver epa;
  Sink sink;
  for (auto _ : state) {
    for (const btTransform& pose : poses) {
      btVoronoiSimplexSolver simplex;
      btGjkPairDetector gjk(&box, &triangle, &simplex, &epa);
      btGjkPairDetector::ClosestPointInput input;
      input.m_transformA = pose;
      input.m_transformB.setIdentity();
      const btScalar reach = kMargin + kThreshold;
      input.m_maximumDistanceSquared = reach * reach;
      gjk.getClosestPoints(input, sink, nullptr);
    }
  }
  benchmark::DoNotOptimize(sink.points);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(poses.size()));
}
BENCHMARK(BulletSearch);

}  // namespace

BENCHMARK_MAIN();
