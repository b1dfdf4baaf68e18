// Bullet's constraint solving, with each island (a group of awake bodies joined by contacts
// and joints) solved in as many passes as its bodies ask for (Rigidbody::SolverIterations).
// Islands share nothing the solver changes, so solving them in separate batches gives each
// the result it would get in one batch; islands that ask for the same number are batched
// together as Bullet batches them.
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <vector>

#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

int IslandOf(const btTypedConstraint* c) {
  const btCollisionObject& a = c->getRigidBodyA();
  const btCollisionObject& b = c->getRigidBodyB();
  return a.getIslandTag() >= 0 ? a.getIslandTag() : b.getIslandTag();
}

// Bullet's order of constraints: by island.
struct ByIsland {
  bool operator()(const btTypedConstraint* l, const btTypedConstraint* r) const { return IslandOf(r) > IslandOf(l); }
};

class IslandBatches : public btSimulationIslandManager::IslandCallback {
 public:
  IslandBatches(btContactSolverInfo& info, btConstraintSolver& solver, btDispatcher& dispatcher, btIDebugDraw* draw,
                btAlignedObjectArray<btTypedConstraint*>& sorted, std::vector<SolverBatch>& batches)
      : info_(info), solver_(solver), dispatcher_(dispatcher), draw_(draw), sorted_(sorted), batches_(batches) {}

  void processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                     int islandId) override {
    // Bullet hands the islands over by rising number, the order the constraints are sorted
    // in: this island's constraints start where the last island's ended.
    int first = next_ > 0 && IslandOf(sorted_[next_ - 1]) < islandId ? next_ : 0;
    while (first < sorted_.size() && IslandOf(sorted_[first]) < islandId) ++first;
    int count = 0;
    while (first + count < sorted_.size() && IslandOf(sorted_[first + count]) == islandId) ++count;
    next_ = first + count;
    SolverBatch& batch = BatchFor(IterationsOf(bodies, numBodies));
    for (int i = 0; i < numBodies; ++i) batch.bodies.push_back(bodies[i]);
    for (int i = 0; i < numManifolds; ++i) batch.manifolds.push_back(manifolds[i]);
    for (int i = 0; i < count; ++i) batch.constraints.push_back(sorted_[first + i]);
    if (batch.constraints.size() + batch.manifolds.size() > info_.m_minimumSolverBatchSize) Solve(batch);
  }

  void SolveRest() {
    for (SolverBatch& batch : batches_) Solve(batch);
  }

 private:
  int IterationsOf(btCollisionObject** bodies, int numBodies) const {
    int most = 0;
    for (int i = 0; i < numBodies; ++i) {
      const Rigidbody* body = bt::BodyOf(bodies[i]);
      const int asked = body && body->SolverIterations() > 0 ? body->SolverIterations() : info_.m_numIterations;
      most = std::max(most, asked);
    }
    return most > 0 ? most : info_.m_numIterations;
  }

  SolverBatch& BatchFor(int iterations) {
    for (SolverBatch& batch : batches_) {
      if (batch.iterations == iterations) return batch;
    }
    batches_.emplace_back();
    batches_.back().iterations = iterations;
    return batches_.back();
  }

  void Solve(SolverBatch& batch) {
    if (batch.bodies.size() + batch.manifolds.size() + batch.constraints.size() == 0) return;
    btContactSolverInfo info = info_;
    info.m_numIterations = batch.iterations;
    solver_.solveGroup(batch.bodies.size() ? &batch.bodies[0] : nullptr, batch.bodies.size(),
                       batch.manifolds.size() ? &batch.manifolds[0] : nullptr, batch.manifolds.size(),
                       batch.constraints.size() ? &batch.constraints[0] : nullptr, batch.constraints.size(), info, draw_,
                       &dispatcher_);
    batch.bodies.resize(0);
    batch.manifolds.resize(0);
    batch.constraints.resize(0);
  }

  btContactSolverInfo& info_;
  btConstraintSolver& solver_;
  btDispatcher& dispatcher_;
  btIDebugDraw* draw_;
  const btAlignedObjectArray<btTypedConstraint*>& sorted_;
  std::vector<SolverBatch>& batches_;  // emptied by each solve
  int next_ = 0;                       // where the last island's constraints ended
};

}  // namespace

void StillBoxingWorld::solveConstraints(btContactSolverInfo& info) {
  m_sortedConstraints.resize(m_constraints.size());
  for (int i = 0; i < m_constraints.size(); ++i) m_sortedConstraints[i] = m_constraints[i];
  m_sortedConstraints.quickSort(ByIsland());
  IslandBatches batches(info, *m_constraintSolver, *m_dispatcher1, m_debugDrawer, m_sortedConstraints, solverBatches_);
  m_constraintSolver->prepareSolve(getNumCollisionObjects(), m_dispatcher1->getNumManifolds());
  m_islandManager->buildAndProcessIslands(m_dispatcher1, this, &batches);
  batches.SolveRest();
  m_constraintSolver->allSolved(info, m_debugDrawer);
}

}  // namespace engine
