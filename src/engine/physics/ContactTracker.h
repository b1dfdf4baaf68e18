#pragma once
// Finds, after each world step, the pairs of objects that started touching and hands them
// to the behaviours of both sides: one record per pair, made after the step and delivered
// after all pairs were found, so a callback that changes the world cannot disturb the
// search. A pair that keeps touching is reported once; after it parts it is reported
// again on the next touch.
#include <utility>
#include <vector>

#include "engine/physics/Collision.h"

class btCollisionDispatcher;
class btCollisionObject;
class btPersistentManifold;

namespace engine {

class Collider;
class SceneObject;

class ContactTracker {
 public:
  /// Looks at Bullet's contact manifolds and records the new pairs.
  void Collect(btCollisionDispatcher& dispatcher);
  /// Calls OnCollisionEnter / OnTriggerEnter for the pairs Collect found.
  void Dispatch();
  /// Drops every pair with `object` (it is leaving the world).
  void Forget(const btCollisionObject* object);

  using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;

 private:
  struct Delivery {
    SceneObject* receiver = nullptr;
    bool trigger = false;
    Collider* triggerOther = nullptr;  // for trigger deliveries
    Collision collision;               // for collision deliveries
  };

  bool WasTouching(const Pair& pair) const;
  void AddCollision(const btPersistentManifold& m);
  void AddTrigger(const btPersistentManifold& m);
  Collision SideOf(const btPersistentManifold& m, bool bodyZero) const;
  void Deliver(const Delivery& d) const;

  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<Pair> reported_;
  std::vector<Delivery> deliveries_;
};

}  // namespace engine
