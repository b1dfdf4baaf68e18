#pragma once
// One Bullet world per engine, made on first use and kept in the engine's services. It is
// stepped once per engine physics step (Engine::Time::fixedDeltaTime), in this order:
//
//   behaviours' physics ticks (engine) → vehicle systems (Phase::BeforePhysicsStep)
//   → Sync: bodies, colliders and joints built or rebuilt, transforms moved by game code
//     pushed into the world
//   → before-Bullet-step listeners (vehicles check their body is still fit to drive)
//   → Bullet step → poses written back to transforms (parents before children)
//   → contact callbacks: OnCollisionEnter / OnTriggerEnter, once per newly touching pair
//   → after-contact listeners (vehicle impact handling and end-of-tick hooks)
//
// Layers: 32 layers, named; a matrix says which pairs of layers collide (all by default).
// Layer 0 is "Default". A layer change on a scene object takes effect at the next step.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;
class btCollisionShape;

namespace engine {

class Collider;
class ContactTracker;
class ConfigurableJoint;
class Engine;
class Rigidbody;
class SceneObject;

/// What a ray found.
struct RaycastHit {
  Vec3 point{0.f};
  Vec3 normal{0.f, 1.f, 0.f};
  float distance = 0.f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
};

/// What the world cost and held in its last step, for the game's frame reading.
struct PhysicsStats {
  int bodies = 0;       // bodies in the world, kinematic ones included
  int bodiesAwake = 0;  // moving bodies Bullet still simulates (not asleep)
  int pairs = 0;        // pairs of objects whose boxes overlap, after the pair filter
  int touching = 0;     // of those, pairs with contact points
  double stepMilliseconds = 0.0;  // wall time of the last Step, syncing and callbacks included
  // contact searches skipped since the world was made: pairs at rest that a search would
  // only have found unchanged
  std::uint64_t searchesSkipped = 0;
  // mesh triangles not searched since the world was made: a convex shape was plainly clear
  std::uint64_t trianglesSkipped = 0;
};

class PhysicsWorld {
 public:
  static constexpr int kLayerCount = 32;

  /// The engine's world, made (and hooked into the frame loop) on first use.
  static PhysicsWorld& Of(Engine& engine);
  /// The engine's world if one was made, else null.
  static PhysicsWorld* Find(const Engine& engine);

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Engine& engine() const { return engine_; }

  /// World gravity in m/s² (default (0, -9.81, 0)).
  Vec3 Gravity() const { return gravity_; }
  void SetGravity(const Vec3& g);

  /// The layer number of a name, or -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  /// The name of a layer ("" when unnamed).
  const std::string& LayerToName(int layer) const;
  /// Names the first unnamed layer from 8 up (or returns the layer already so named).
  int AddLayer(std::string name);
  /// Stops (or restores) collisions and trigger reports between two layers.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool LayersCollide(int a, int b) const;

  /// Casts a ray; true with the nearest hit. Triggers are skipped unless asked for.
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
               std::uint32_t layerMask = ~0u, bool hitTriggers = false);
  /// True when any collider reaches into the sphere. Triggers are skipped unless asked for.
  bool CheckSphere(const Vec3& center, float radius, std::uint32_t layerMask = ~0u, bool hitTriggers = false);

  /// Runs `fn` in every step after the contact callbacks; returns an id for removal.
  int AddAfterContactsListener(std::function<void()> fn);
  /// Runs `fn` in every step after the sync, right before Bullet steps.
  int AddBeforeBulletStepListener(std::function<void()> fn);
  /// Removes either kind of listener; safe from inside one.
  void RemoveListener(int id);
  void RemoveAfterContactsListener(int id) { RemoveListener(id); }

  /// One world step of `seconds` with its syncing and contact callbacks (the engine's
  /// PhysicsStep hook calls this; tests may too).
  void Step(float seconds);

  /// Pairs at rest (nothing in them can move, nothing moved, and their last contact search
  /// changed nothing) are not searched again; the world steps the same either way. On by
  /// default; off searches every pair every step.
  void SetSkipRestingPairs(bool on);
  /// Triangles of a mesh that a convex shape plainly stays clear of are not searched for
  /// contacts; the world steps the same either way. On by default.
  void SetSkipDistantTriangles(bool on);
  /// Boxes against the road's triangles (mesh triangles without a margin) are searched
  /// directly, face against face, instead of by Bullet's general convex search. On by
  /// default; off gives Bullet's own contacts, e.g. to compare against.
  void SetDirectBoxContacts(bool on);

  /// Counts of the world as its last step left it, and what that step cost.
  PhysicsStats Stats() const;
  /// The bodies taking part now (enabled, on active objects), in the order they joined; a
  /// body switched off leaves the list, so copy it before switching bodies off.
  const std::vector<Rigidbody*>& Bodies() const { return bodies_; }
  /// Wall time of the last Step in milliseconds (Stats without the counting).
  double LastStepMilliseconds() const { return lastStepMilliseconds_; }

  /// Forces a re-check of which body every collider belongs to (after re-parenting).
  void MarkStructureChanged() { structureChanged_ = true; }

  // Engine side: components register themselves; the vehicle layer needs the raw world.
  /// The Bullet world itself, for engine systems such as the vehicles.
  btDiscreteDynamicsWorld& BulletWorld();
  /// Components call these from OnEnable / OnDisable; they are built at the next step.
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(ConfigurableJoint& joint);
  void Unregister(ConfigurableJoint& joint);
  /// Makes the world rebuild this body's compound shape and mass at the next step.
  void MarkBodyChanged(Rigidbody& body);
  /// Step length the drag conversion was made for (0 before the first step).
  float DampingStep() const { return dampingStep_; }
  /// Puts a built body into Bullet's world, or takes it out (to change its mode).
  void AddToWorld(Rigidbody& body);
  void RemoveFromWorld(Rigidbody& body);
  /// Ends the weld of `body` now: back in the world with its carrier's motion at its centre.
  void Unweld(Rigidbody& body);

 private:
  struct Bullet;

  void Sync();
  void SyncColliders();
  /// The nearest enabled body on the collider's object or an ancestor.
  Rigidbody* OwnerBody(const Collider& c);
  void SyncBodies();
  void SyncJoints();
  void WriteBack();
  void UpdateDamping(float seconds);
  void AttachCollider(Collider& c);
  /// Takes a collider out of the world; `reshaping` keeps its own collision object (and so
  /// its ongoing contacts) for the rebuilt shape.
  void DetachCollider(Collider& c, bool reshaping = false);
  void RebuildCompound(Rigidbody& body);
  void WakeTouching(const btCollisionObject* leaving);
  void DestroyConstraint(ConfigurableJoint& joint);
  void BuildConstraint(ConfigurableJoint& joint);
  void ApplyJointLimits(ConfigurableJoint& joint);
  bool CanWeld(const ConfigurableJoint& joint) const;
  void Weld(ConfigurableJoint& joint);
  /// Puts a welded joint's body back in the world; `rebuild` holds it by the joint again.
  void Unweld(ConfigurableJoint& joint, bool rebuild);

  Engine& engine_;
  std::unique_ptr<Bullet> bullet_;
  std::unique_ptr<ContactTracker> contacts_;
  Vec3 gravity_{0.f, -9.81f, 0.f};
  std::array<std::string, kLayerCount> layerNames_{};
  std::array<std::bitset<kLayerCount>, kLayerCount> ignoredLayers_{};
  std::vector<Rigidbody*> bodies_;
  // The objects carrying a registered body, sorted; a body is registered exactly while it is
  // enabled on an active object, so an object not listed has no body a collider could join.
  std::vector<const SceneObject*> bodyObjects_;
  bool bodyObjectsStale_ = true;
  // SceneObject::TriggerListenersAdded() at the last sync: while it stands still, no
  // collider's or body's listener count can differ from the one it entered the world with.
  std::uint64_t listenersSeen_ = ~std::uint64_t{0};
  bool listenersMoved_ = true;  // during a sync: it moved since the one before
  std::vector<Collider*> colliders_;
  std::vector<ConfigurableJoint*> joints_;
  std::vector<std::pair<Rigidbody*, Rigidbody*>> jointBodies_;  // per joint: own and connected body, this step
  // Shapes a body still points at after their collider let go; freed once every body
  // was rebuilt in the next sync.
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes_;
  struct Listener {
    int id;
    std::function<void()> fn;
  };
  std::vector<Listener> afterContacts_;
  std::vector<Listener> beforeBulletStep_;
  int nextListenerId_ = 1;
  int hookId_ = 0;
  bool structureChanged_ = true;
  bool bodiesNeedSorting_ = true;
  float dampingStep_ = 0.f;
  double lastStepMilliseconds_ = 0.0;
};

}  // namespace engine
