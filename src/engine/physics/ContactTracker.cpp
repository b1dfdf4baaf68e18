/*
 * Turns Bullet's contact manifolds into enter events for behaviours. Collect compares the pairs
 * touching now with the sorted list kept from the previous call and queues deliveries for the new
 * ones; Dispatch then runs the callbacks. Dispatch has to follow each Collect, because the next
 * Collect empties the queue. Pairs are held as raw object addresses, so Forget must be told when
 * an object leaves the world.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// A solid pair counts as newly touching once a point is this close; it stays touching as
// long as Bullet keeps any point for it, so resting contacts that hover around zero
// separation do not report again and again.
constexpr float kEnterSeparation = 0.005f;

// Ordered by address, so a pair compares equal whichever of the two Bullet lists as body 0.
ContactTracker::Pair MakePair(const btCollisionObject* a, const btCollisionObject* b) {
  return a < b ? ContactTracker::Pair{a, b} : ContactTracker::Pair{b, a};
}

// The collider of `object` that a contact point's shape index names.
Collider* ColliderAt(const btCollisionObject* object, int childIndex) {
  // A standalone object has a single collider, so the index matters only for bodies, where it
  // selects from the collider list. An index outside that list, such as -1, gives the first
  // collider.
  if (Collider* c = bt::StandaloneOf(object)) return c;
  Rigidbody* body = bt::BodyOf(object);
  if (!body) return nullptr;
  const auto& list = body->Colliders();
  if (list.empty()) return nullptr;
  const auto i = static_cast<std::size_t>(childIndex);
  return childIndex >= 0 && i < list.size() ? list[i] : list.front();
}

// The body is asked first, so a hit on a child collider counts as a hit on the object carrying the
// body.
SceneObject* OwnerObject(const btCollisionObject* object) {
  if (Rigidbody* body = bt::BodyOf(object)) return &body->gameObject;
  if (Collider* c = bt::StandaloneOf(object)) return &c->gameObject;
  return nullptr;
}

}  // namespace

const std::string& Collision::Tag() const {
  static const std::string kNone;
  return gameObject ? gameObject->Tag() : kNone;
}

int Collision::Layer() const { return gameObject ? gameObject->Layer() : 0; }

// The binary search needs previous_ sorted: Collect sorts it before the swap, and Forget erases
// without reordering.
bool ContactTracker::WasTouching(const Pair& pair) const {
  return std::binary_search(previous_.begin(), previous_.end(), pair);
}

void ContactTracker::Collect(btCollisionDispatcher& dispatcher) {
  current_.clear();
  reported_.clear();
  deliveries_.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    const int points = m.getNumContacts();
    // Bullet can keep a manifold for a pair that is merely near, with no points in it; that is not
    // a touch.
    if (points == 0) continue;
    const Pair pair = MakePair(m.getBody0(), m.getBody1());
    const bool trigger = ((m.getBody0()->getUserIndex3() | m.getBody1()->getUserIndex3()) & bt::kTrigger) != 0;
    float closest = m.getContactPoint(0).getDistance();
    for (int p = 1; p < points; ++p) closest = std::min(closest, m.getContactPoint(p).getDistance());
    const bool was = WasTouching(pair);
    // At a separation of 0.004 a new solid pair counts as touching, but a trigger pair does not
    // until the shapes overlap. A pair already touching stays listed at 0.01, since only new pairs
    // must pass this test.
    const bool touching = trigger ? closest < 0.f : closest <= kEnterSeparation;
    if (!was && !touching) continue;
    current_.push_back(pair);
    // Two objects may share several manifolds; reported_ lets only the first touching one make a
    // record. The repeats this leaves in current_ are removed after the loop.
    if (was || std::find(reported_.begin(), reported_.end(), pair) != reported_.end()) continue;
    reported_.push_back(pair);
    if (trigger) {
      AddTrigger(m);
    } else {
      AddCollision(m);
    }
  }
  std::sort(current_.begin(), current_.end());
  current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
  // The old list ends up in current_, where its storage is reused after the clear in the next
  // Collect.
  previous_.swap(current_);
}

void ContactTracker::AddTrigger(const btPersistentManifold& m) {
  // When both objects are triggers, body 0 takes the trigger's role; both sides are still told
  // below.
  const bool zeroIsTrigger = (m.getBody0()->getUserIndex3() & bt::kTrigger) != 0;
  const btCollisionObject* triggerObject = zeroIsTrigger ? m.getBody0() : m.getBody1();
  const btCollisionObject* otherObject = zeroIsTrigger ? m.getBody1() : m.getBody0();
  const btManifoldPoint& p = m.getContactPoint(0);
  Collider* trigger = bt::StandaloneOf(triggerObject);
  Collider* other = ColliderAt(otherObject, zeroIsTrigger ? p.m_index1 : p.m_index0);
  if (!trigger || !other) return;
  // Tells the collider's own object and also the object carrying its body, but just once when they
  // are the same.
  auto add = [&](SceneObject* receiver, Collider* arg, SceneObject* also) {
    deliveries_.push_back({receiver, true, arg, {}});
    if (also && also != receiver) deliveries_.push_back({also, true, arg, {}});
  };
  Rigidbody* triggerBody = trigger->AttachedRigidbody();
  add(&trigger->gameObject, other, triggerBody ? &triggerBody->gameObject : nullptr);
  add(&other->gameObject, trigger, OwnerObject(otherObject));
}

Collision ContactTracker::SideOf(const btPersistentManifold& m, bool bodyZero) const {
  const btCollisionObject* self = bodyZero ? m.getBody0() : m.getBody1();
  const btCollisionObject* other = bodyZero ? m.getBody1() : m.getBody0();
  Rigidbody* selfBody = bt::BodyOf(self);
  Rigidbody* otherBody = bt::BodyOf(other);
  Collision c;
  c.rigidbody = otherBody;
  c.gameObject = OwnerObject(other);
  c.transform = c.gameObject ? &c.gameObject->transform : nullptr;
  Vec3 velocity{0.f};
  for (int i = 0; i < m.getNumContacts(); ++i) {
    const btManifoldPoint& p = m.getContactPoint(i);
    ContactPoint cp;
    cp.point = bt::FromBt(bodyZero ? p.getPositionWorldOnA() : p.getPositionWorldOnB());
    // Bullet's normal points from body 1 towards body 0, so it already suits body 0 as receiver
    // and is flipped for body 1.
    cp.normal = bt::FromBt(bodyZero ? p.m_normalWorldOnB : -p.m_normalWorldOnB);
    cp.separation = p.getDistance();
    cp.thisCollider = ColliderAt(self, bodyZero ? p.m_index0 : p.m_index1);
    cp.otherCollider = ColliderAt(other, bodyZero ? p.m_index1 : p.m_index0);
    c.contacts.push_back(cp);
  }
  // Velocities from before the step: the solver has already stopped the bodies.
  auto pointVelocity = [](Rigidbody* body, const btCollisionObject* object, const Vec3& at) {
    if (!body) return Vec3(0.f);
    const Vec3 com = bt::FromBt(object->getWorldTransform().getOrigin());
    // Velocity of a point on a turning body: spinning at (0, 2, 0), a point 1 along x from the
    // centre gains (0, 0, -2).
    return body->preStepVelocity_ + glm::cross(body->preStepAngularVelocity_, at - com);
  };
  // The first contact point alone stands for the whole touch, both for the relative velocity and
  // for the collider reported.
  const Vec3 at = c.contacts.empty() ? Vec3(0.f) : c.contacts.front().point;
  velocity = pointVelocity(selfBody, self, at) - pointVelocity(otherBody, other, at);
  c.relativeVelocity = velocity;
  c.collider = c.contacts.empty() ? ColliderAt(other, 0) : c.contacts.front().otherCollider;
  return c;
}

void ContactTracker::AddCollision(const btPersistentManifold& m) {
  for (bool zero : {true, false}) {
    Collision c = SideOf(m, zero);
    const btCollisionObject* self = zero ? m.getBody0() : m.getBody1();
    SceneObject* owner = OwnerObject(self);
    Collider* touched = c.contacts.empty() ? nullptr : c.contacts.front().thisCollider;
    // A collider on a child object hears of the hit as well as the body's object. Its copy has to
    // be made before the record is moved into the owner's delivery.
    if (touched && &touched->gameObject != owner) deliveries_.push_back({&touched->gameObject, false, nullptr, c});
    deliveries_.push_back({owner, false, nullptr, std::move(c)});
  }
}

void ContactTracker::Dispatch() {
  for (const Delivery& d : deliveries_) Deliver(d);
  deliveries_.clear();
}

void ContactTracker::Deliver(const Delivery& d) const {
  SceneObject* o = d.receiver;
  // Checked at delivery time, because an earlier callback in the same Dispatch may have
  // deactivated the receiver or queued it for destruction.
  if (!o || o->IsDestroyQueued() || !o->ActiveInHierarchy()) return;
  // By index: a callback may add components to its own object.
  const auto& components = o->Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Behaviour* b = components[i].get();
    if (!b->IsActiveAndEnabled()) continue;
    if (d.trigger) {
      b->OnTriggerEnter(*d.triggerOther);
    } else {
      b->OnCollisionEnter(d.collision);
    }
  }
}

// If a stale pair stayed, a new object allocated at the same address would seem to be touching
// already and its first contact would go unreported.
void ContactTracker::Forget(const btCollisionObject* object) {
  std::erase_if(previous_, [object](const Pair& p) { return p.first == object || p.second == object; });
}

}  // namespace engine
