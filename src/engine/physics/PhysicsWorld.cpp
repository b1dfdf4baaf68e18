/*
 * Ties one Bullet world to the engine's frame loop. The constructor installs a pair filter and
 * hooks Step to the physics phase; the destructor takes the hook off and lets go of whatever is
 * still registered. A step refreshes damping, syncs our components into Bullet, notes velocities,
 * runs listeners, steps Bullet, writes poses back and then reports contacts. The pair filter and
 * the ray query both read the layer and flags kept in each object's user indices, and the filter
 * also asks the layer matrix held here.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerListeners.h"

namespace engine {

namespace {

// Decides which pairs of objects Bullet looks at: the layer matrix, plus the rules that
// scenery never meets scenery, triggers never meet triggers, a body never meets the
// triggers it carries, and a trigger meets only what some behaviour on either side would
// hear of (a brick's trigger lying on the road's triangles tells nobody anything).
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& world) : world_(world) {}

  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // With a filter callback installed, Bullet's pair cache leaves out its own group and mask
    // test, so it is done here; both sides must accept the other.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
      return false;
    }
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (!world_.LayersCollide(a->getUserIndex2(), b->getUserIndex2())) return false;
    const int fa = a->getUserIndex3(), fb = b->getUserIndex3();
    const bool triggerA = fa & bt::kTrigger, triggerB = fb & bt::kTrigger;
    if (triggerA && triggerB) return false;
    if (triggerA || triggerB) return TriggerMeets(triggerA ? a : b, triggerA ? b : a);
    // Triggers are settled by now. Of the rest, a pair needs one side that contacts can push, so a
    // kinematic body against scenery, or against another kinematic body, is dropped.
    const bool dynamicA = !(fa & (bt::kStatic | bt::kKinematic));
    const bool dynamicB = !(fb & (bt::kStatic | bt::kKinematic));
    return dynamicA || dynamicB;
  }

 private:
  static bool TriggerMeets(const btCollisionObject* trigger, const btCollisionObject* other) {
    if (bt::TriggerListenersOf(*trigger) + bt::TriggerListenersOf(*other) == 0) return false;
    // Null when the trigger's object does not stand for a collider of its own; there is then no
    // carrying body to compare, and it meets every body it is asked about.
    Collider* t = bt::StandaloneOf(trigger);
    if (Rigidbody* body = bt::BodyOf(other)) return !t || t->AttachedRigidbody() != body;
    // Scenery enters a trigger only when the trigger moves with a body.
    return (trigger->getUserIndex3() & bt::kOnBody) != 0;
  }

  const PhysicsWorld& world_;
};

// Ray query that honours a layer mask and can skip triggers.
struct LayerRayCallback : btCollisionWorld::ClosestRayResultCallback {
  LayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
      : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // An object on layer 2 passes only if bit 2 of the mask (value 4) is set. The & 31 keeps the
    // shift below the mask's 32 bits, since a longer shift is undefined.
    if (!((layerMask >> (o->getUserIndex2() & 31)) & 1u)) return false;
    if (!hitTriggers && (o->getUserIndex3() & bt::kTrigger)) return false;
    return true;
  }
  std::uint32_t layerMask;
  bool hitTriggers;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
  if (auto* world = engine.services.Get<PhysicsWorld>()) return *world;
  return engine.services.Own(std::make_unique<PhysicsWorld>(engine));
}

PhysicsWorld* PhysicsWorld::Find(const Engine& engine) { return engine.services.Get<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), bullet_(std::make_unique<Bullet>()), contacts_(std::make_unique<ContactTracker>()) {
  bullet_->filter = std::make_unique<PairFilter>(*this);
  bullet_->world.getPairCache()->setOverlapFilterCallback(bullet_->filter.get());
  bullet_->world.setGravity(bt::ToBt(gravity_));
  // Static scenery is re-boxed by hand when it moves, so Bullet need not re-box all of it
  // every step.
  bullet_->world.setForceUpdateAllAabbs(false);
  layerNames_[0] = "Default";
  layerNames_[1] = "TransparentFX";
  layerNames_[2] = "Ignore Raycast";
  layerNames_[4] = "Water";
  layerNames_[5] = "UI";
  hookId_ = engine_.AddHook(Phase::PhysicsStep, [this] { Step(engine_.time.fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
  // The hook holds this pointer, so it goes first. Constraints refer to their bodies and must be
  // gone before the bodies leave, and the components' world pointers are cleared only after the
  // teardown calls have run.
  engine_.RemoveHook(hookId_);
  // Components normally leave before the world; any still here just lose their world.
  for (ConfigurableJoint* j : joints_) DestroyConstraint(*j);
  for (Rigidbody* b : bodies_) RemoveFromWorld(*b);
  for (Collider* c : colliders_) DetachCollider(*c);
  for (Rigidbody* b : bodies_) {
    b->world_ = nullptr;
    b->registered_ = false;
  }
  for (Collider* c : colliders_) c->world_ = nullptr;
  for (ConfigurableJoint* j : joints_) j->world_ = nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::BulletWorld() { return bullet_->world; }

void PhysicsWorld::SetGravity(const Vec3& g) {
  gravity_ = g;
  bullet_->world.setGravity(bt::ToBt(g));
  // Bullet's setGravity passes the new value on to active bodies only, so each built body in the
  // world has its mode applied again, sleeping ones included.
  for (Rigidbody* b : bodies_) {
    if (b->body_ && b->inWorld_) b->ApplyMode();
  }
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
  // Unnamed layers hold an empty string, so without this an empty name would match the first of
  // them, layer 3 after construction.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (layerNames_[i] == name) return i;
  }
  return -1;
}

const std::string& PhysicsWorld::LayerToName(int layer) const {
  // The result is a reference, so a number out of range needs a string that outlives the call.
  static const std::string kNone;
  return layer >= 0 && layer < kLayerCount ? layerNames_[layer] : kNone;
}

int PhysicsWorld::AddLayer(std::string name) {
  if (int existing = NameToLayer(name); existing >= 0) return existing;
  // The first eight numbers are never handed out; with 8 to 31 all named, the result is -1.
  for (int i = 8; i < kLayerCount; ++i) {
    if (layerNames_[i].empty()) {
      layerNames_[i] = std::move(name);
      return i;
    }
  }
  return -1;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
  // Both halves of the matrix are written, which lets LayersCollide read only one of them.
  ignoredLayers_[a].set(b, ignore);
  ignoredLayers_[b].set(a, ignore);
  // Pairs already found were filtered by the old matrix: make every object look again.
  for (Rigidbody* body : bodies_) body->layer_ = -1;
  for (Collider* c : colliders_) c->layer_ = -1;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !LayersCollide(a, b); }

bool PhysicsWorld::LayersCollide(int a, int b) const {
  // A number outside the matrix cannot have been ignored, so it collides with everything.
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return true;
  return !ignoredLayers_[a].test(b);
}

// Syncs first, so the ray meets objects where game code has just put them. On a miss, or with a
// direction too short to normalise, the result is false and `hit` is left untouched.
bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                           std::uint32_t layerMask, bool hitTriggers) {
  const float len = glm::length(direction);
  if (len < 1e-6f || maxDistance <= 0.f) return false;
  Sync();
  const btVector3 from = bt::ToBt(origin);
  const btVector3 to = bt::ToBt(origin + direction / len * maxDistance);
  LayerRayCallback callback(from, to, layerMask, hitTriggers);
  bullet_->world.rayTest(from, to, callback);
  if (!callback.hasHit()) return false;
  hit.point = bt::FromBt(callback.m_hitPointWorld);
  hit.normal = bt::FromBt(callback.m_hitNormalWorld.normalized());
  // The fraction runs from 0 to 1 along the cast segment, whose length is maxDistance whatever the
  // length of `direction`: 0.25 of a 40 unit ray is 10.
  hit.distance = callback.m_closestHitFraction * maxDistance;
  hit.rigidbody = bt::BodyOf(callback.m_collisionObject);
  hit.collider = bt::StandaloneOf(callback.m_collisionObject);
  // A body's object carries no collider pointer, so its first collider is reported, whichever of
  // its shapes the ray struck.
  if (!hit.collider && hit.rigidbody && !hit.rigidbody->colliders_.empty()) {
    hit.collider = hit.rigidbody->colliders_.front();
  }
  return true;
}

int PhysicsWorld::AddAfterContactsListener(std::function<void()> fn) {
  // Both kinds of listener draw from one counter, so an id names a single entry and RemoveListener
  // can search both lists with it.
  afterContacts_.push_back({nextListenerId_, std::move(fn)});
  return nextListenerId_++;
}

int PhysicsWorld::AddBeforeBulletStepListener(std::function<void()> fn) {
  beforeBulletStep_.push_back({nextListenerId_, std::move(fn)});
  return nextListenerId_++;
}

void PhysicsWorld::RemoveListener(int id) {
  // Emptied, not erased: we may be inside the loop.
  for (auto* list : {&afterContacts_, &beforeBulletStep_}) {
    for (auto& l : *list) {
      if (l.id == id) l.fn = nullptr;
    }
  }
}

void PhysicsWorld::Step(float seconds) {
  if (seconds <= 0.f) return;
  const auto started = std::chrono::steady_clock::now();
  // Comes before Sync, so that anything built there already finds this step's length in
  // DampingStep().
  UpdateDamping(seconds);
  Sync();
  for (Rigidbody* b : bodies_) {
    b->pushed_ = false;
    if (!b->inWorld_) continue;
    // Taken before the listeners and the solver run, as the velocities the body brought into this
    // step.
    b->preStepVelocity_ = bt::FromBt(b->body_->getLinearVelocity());
    b->preStepAngularVelocity_ = bt::FromBt(b->body_->getAngularVelocity());
  }
  // Walked by index with the size read anew, because a listener may add another and so move the
  // vector's storage; the newcomer runs in this same pass.
  for (std::size_t i = 0; i < beforeBulletStep_.size(); ++i) {
    if (beforeBulletStep_[i].fn) beforeBulletStep_[i].fn();
  }
  // Entries emptied by RemoveListener are dropped here, once no loop is walking the list.
  std::erase_if(beforeBulletStep_, [](const Listener& l) { return !l.fn; });
  // With zero substeps allowed, Bullet takes exactly one step of this length, without saving up
  // time or interpolating poses.
  bullet_->world.stepSimulation(seconds, 0, seconds);
  bullet_->dispatcher.ForgetGonePairs(*bullet_->world.getPairCache());
  // Poses go back before the contact callbacks, so that those read transforms as this step left
  // them.
  WriteBack();
  contacts_->Collect(bullet_->dispatcher);
  contacts_->Dispatch();
  for (std::size_t i = 0; i < afterContacts_.size(); ++i) {
    if (afterContacts_[i].fn) afterContacts_[i].fn();
  }
  std::erase_if(afterContacts_, [](const Listener& l) { return !l.fn; });
  lastStepMilliseconds_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

PhysicsStats PhysicsWorld::Stats() const {
  PhysicsStats stats;
  for (const Rigidbody* b : bodies_) {
    if (!b->inWorld_) continue;
    ++stats.bodies;
    if (!b->kinematic_ && b->body_->isActive()) ++stats.bodiesAwake;
  }
  stats.pairs = bullet_->world.getPairCache()->getNumOverlappingPairs();
  for (int i = 0; i < bullet_->dispatcher.getNumManifolds(); ++i) {
    // Bullet can keep a manifold while the shapes are apart, so one without points is not counted
    // as touching.
    if (bullet_->dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0) ++stats.touching;
  }
  stats.stepMilliseconds = lastStepMilliseconds_;
  stats.searchesSkipped = bullet_->dispatcher.SkippedSearches();
  stats.trianglesSkipped = bullet_->triangleSkip.Skipped();
  return stats;
}

void PhysicsWorld::SetSkipRestingPairs(bool on) { bullet_->dispatcher.SetSkipResting(on); }

void PhysicsWorld::SetSkipDistantTriangles(bool on) { bullet_->triangleSkip.SetEnabled(on); }

void PhysicsWorld::SetDirectBoxContacts(bool on) { bullet_->triangleSkip.SetDirectBoxes(on); }

void PhysicsWorld::UpdateDamping(float seconds) {
  // The drag conversion depends on the step length, so bodies are gone through again only when
  // that length changes; with a fixed step this returns at once.
  if (seconds == dampingStep_) return;
  dampingStep_ = seconds;
  for (Rigidbody* b : bodies_) {
    if (b->body_) b->ApplyMode();
  }
}

float bt::DragToBulletDamping(float drag, float seconds) {
  // Bullet scales velocity by (1 - d)^dt each step; pick d so that this equals our
  // documented max(0, 1 - drag * dt).
  const float keep = std::max(0.f, 1.f - drag * seconds);
  // A step of zero seconds also gives keep = 1 and ends here, ahead of the division by `seconds`.
  if (keep >= 1.f) return 0.f;
  // Drag 60 at 0.02 s would give 1 - 1.2, held at 0: full damping.
  if (keep <= 0.f) return 1.f;
  // Drag 2 at 0.02 s: keep is 0.96, 0.96^50 is about 0.13, so d is about 0.87; Bullet then scales
  // by 0.13^0.02, which is 0.96 again.
  return 1.f - std::pow(keep, 1.f / seconds);
}

}  // namespace engine
