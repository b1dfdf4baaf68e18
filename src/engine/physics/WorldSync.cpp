// Keeping Bullet's objects in step with our components: registration, building bodies
// and colliders, pushing transforms that game code moved, and writing poses back.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerListeners.h"

namespace engine {

namespace {

int Depth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
  return depth;
}

// World pose of a collider's shape: the object's pose moved by its scaled centre.
btTransform ShapePose(const Collider& c) {
  const Quat rot = c.transform.Rotation();
  return bt::Pose(c.transform.Position() + rot * (c.center * c.transform.LossyScale()), rot);
}

}  // namespace

void PhysicsWorld::Register(Rigidbody& body) {
  if (body.registered_) return;
  body.registered_ = true;
  body.needsRebuild_ = true;
  bodies_.push_back(&body);
  structureChanged_ = true;
  bodiesNeedSorting_ = true;
  bodyObjectsStale_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  if (!body.registered_) return;
  for (ConfigurableJoint* j : joints_) {
    if (j->built_.body != &body && j->built_.connected != &body) continue;
    if (j->welded_) Unweld(*j, false);
    DestroyConstraint(*j);
  }
  if (body.inWorld_) WakeTouching(body.body_.get());
  RemoveFromWorld(body);
  if (body.body_) contacts_->Forget(body.body_.get());
  for (Collider* c : body.colliders_) {
    if (c->shape_ && body.compound_) body.compound_->removeChildShape(c->shape_.get());
    c->attachedBody_ = nullptr;
    c->needsRebuild_ = true;
  }
  // The body is out of the world: point it at its (now empty) compound, so that no
  // collider's shape is left under it.
  if (body.body_ && body.compound_) body.body_->setCollisionShape(body.compound_.get());
  body.colliders_.clear();
  body.registered_ = false;
  std::erase(bodies_, &body);
  structureChanged_ = true;
  bodyObjectsStale_ = true;
}

void PhysicsWorld::Register(Collider& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  collider.needsRebuild_ = true;
  colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  if (!collider.registered_) return;
  DetachCollider(collider);
  collider.shape_.reset();
  collider.registered_ = false;
  std::erase(colliders_, &collider);
}

void PhysicsWorld::MarkBodyChanged(Rigidbody& body) { body.needsRebuild_ = true; }

void PhysicsWorld::Sync() {
  // An emptied world (the scene torn down for the next mission) starts its pair search
  // afresh. Bullet's broadphase otherwise keeps counters and a tree path from the objects
  // that left, so the next mission's pairs came up in an order set by how the last one
  // had played out: a change behind one result screen changed every mission after it.
  if (bullet_->world.getNumCollisionObjects() == 0) bullet_->broadphase.resetPool(&bullet_->dispatcher);
  const std::uint64_t listeners = SceneObject::TriggerListenersAdded();
  listenersMoved_ = listeners != listenersSeen_;
  listenersSeen_ = listeners;
  SyncColliders();
  structureChanged_ = false;
  SyncBodies();
  SyncJoints();
  retiredShapes_.clear();
}

Rigidbody* PhysicsWorld::OwnerBody(const Collider& c) {
  // After a body came or went every collider looks again, through a few levels of parents
  // each: the sorted list answers for the objects without a body, most of them.
  if (bodyObjectsStale_) {
    bodyObjects_.clear();
    for (const Rigidbody* b : bodies_) bodyObjects_.push_back(&b->gameObject);
    std::sort(bodyObjects_.begin(), bodyObjects_.end());
    bodyObjectsStale_ = false;
  }
  for (const Transform* t = &c.transform; t; t = t->Parent()) {
    const SceneObject& object = t->Owner();
    if (!std::binary_search(bodyObjects_.begin(), bodyObjects_.end(), &object)) continue;
    for (const auto& component : object.Components()) {
      auto* rb = dynamic_cast<Rigidbody*>(component.get());
      if (rb && rb->IsActiveAndEnabled()) return rb;
    }
  }
  return nullptr;
}

void PhysicsWorld::SyncColliders() {
  for (Collider* c : colliders_) {
    Rigidbody* owner = c->attachedBody_;
    if (structureChanged_ || c->needsRebuild_ || c->builtParent_ != c->transform.Parent()) {
      if (c->builtParent_ != c->transform.Parent()) bodiesNeedSorting_ = true;
      owner = OwnerBody(*c);
      if (owner != c->attachedBody_) c->needsRebuild_ = true;
    }
    if (c->ShapeSignature() != c->builtSignature_ || c->isTrigger != c->builtTrigger_ ||
        c->transform.LocalScale() != c->builtLocalScale_) {
      c->needsRebuild_ = true;
    }
    if (c->needsRebuild_) {
      DetachCollider(*c, true);
      c->shape_ = c->BuildShape(c->transform.LossyScale(), owner != nullptr);
      c->attachedBody_ = owner;
      AttachCollider(*c);
      continue;
    }
    if (c->standalone_) {
      btCollisionObject& o = *c->standalone_;
      // A new layer or a new trigger listener: the pair search must look at it afresh.
      if (c->gameObject.Layer() != c->layer_ || (listenersMoved_ && bt::TriggerListenersOf(o) != c->listeners_)) {
        bullet_->world.removeCollisionObject(&o);
        c->layer_ = c->gameObject.Layer();
        c->listeners_ = bt::TriggerListenersOf(o);
        o.setUserIndex2(c->layer_);
        const bool trigger = o.getUserIndex3() & bt::kTrigger;
        bullet_->world.addCollisionObject(&o, trigger ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter,
                                          trigger ? btBroadphaseProxy::AllFilter
                                                  : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      }
      if (c->transform.Version() != c->syncedVersion_) {
        o.setWorldTransform(ShapePose(*c));
        bullet_->world.updateSingleAabb(&o);
        c->syncedVersion_ = c->transform.Version();
      }
    }
  }
}

void PhysicsWorld::AttachCollider(Collider& c) {
  c.needsRebuild_ = false;
  c.builtSignature_ = c.ShapeSignature();
  c.builtTrigger_ = c.isTrigger;
  c.builtLocalScale_ = c.transform.LocalScale();
  c.builtParent_ = c.transform.Parent();
  c.layer_ = c.gameObject.Layer();
  Rigidbody* owner = c.attachedBody_;
  const bool standalone = c.shape_ && (!owner || c.isTrigger);
  if (c.standalone_ && !standalone) {
    // Kept through a rebuild, but it became part of a body (or lost its shape).
    contacts_->Forget(c.standalone_.get());
    c.standalone_.reset();
  }
  if (!c.shape_) return;
  if (!standalone) {
    owner->colliders_.push_back(&c);
    owner->needsRebuild_ = true;
    return;
  }
  if (!c.standalone_) c.standalone_ = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.standalone_;
  o.setCollisionShape(c.shape_.get());
  o.setUserPointer(&c);
  o.setUserIndex(bt::kColliderObject);
  o.setUserIndex2(c.layer_);
  o.setFriction(c.friction);
  o.setRestitution(c.bounciness);
  o.setWorldTransform(ShapePose(c));
  c.syncedVersion_ = c.transform.Version();
  c.listeners_ = bt::TriggerListenersOf(o);
  if (c.isTrigger) {
    // A trigger moves with whatever carries it and never sleeps, so it sees sleeping
    // bodies inside it too.
    o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    o.forceActivationState(DISABLE_DEACTIVATION);
    o.setUserIndex3(bt::kTrigger | (owner ? bt::kOnBody : 0));
    bullet_->world.addCollisionObject(&o, btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter);
  } else {
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    o.setUserIndex3(bt::kStatic);
    bullet_->world.addCollisionObject(&o, btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  }
}

void PhysicsWorld::DetachCollider(Collider& c, bool reshaping) {
  if (c.standalone_ && c.standalone_->getBroadphaseHandle()) {
    if (!reshaping) WakeTouching(c.standalone_.get());
    bullet_->world.removeCollisionObject(c.standalone_.get());
  }
  if (c.standalone_ && !reshaping) {
    contacts_->Forget(c.standalone_.get());
    c.standalone_.reset();
  }
  if (Rigidbody* body = c.attachedBody_) {
    auto& list = body->colliders_;
    if (std::find(list.begin(), list.end(), &c) != list.end()) {
      std::erase(list, &c);
      // Out of the compound now, so the shape may be freed before the next rebuild; a
      // body that uses the shape itself keeps it until then.
      if (body->compound_ && c.shape_) body->compound_->removeChildShape(c.shape_.get());
      if (body->body_ && c.shape_ && body->body_->getCollisionShape() == c.shape_.get()) {
        retiredShapes_.push_back(std::move(c.shape_));
      }
      body->needsRebuild_ = true;
    }
  }
  c.attachedBody_ = nullptr;
}

void PhysicsWorld::SyncBodies() {
  if (bodiesNeedSorting_) {
    // Parents write their pose back before their children, so a child body's pose is not
    // dragged along by its parent after it was written.
    for (Rigidbody* b : bodies_) b->depth_ = Depth(b->transform);
    std::stable_sort(bodies_.begin(), bodies_.end(), [](Rigidbody* a, Rigidbody* b) { return a->depth_ < b->depth_; });
    bodiesNeedSorting_ = false;
  }
  for (Rigidbody* b : bodies_) {
    if (b->needsRebuild_) {
      RebuildCompound(*b);
      continue;
    }
    if (b->inWorld_ && (b->gameObject.Layer() != b->layer_ ||
                        (listenersMoved_ && bt::TriggerListenersOf(*b->body_) != b->listeners_))) {
      RemoveFromWorld(*b);
      AddToWorld(*b);
    }
    if (b->transform.Version() != b->syncedVersion_) {
      b->PushTransformToBody();
      b->Activate();
    }
  }
}

void PhysicsWorld::RebuildCompound(Rigidbody& b) {
  RemoveFromWorld(b);
  const bool fresh = !b.body_;
  if (!b.compound_) b.compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders_.size()));
  btCompoundShape& compound = *b.compound_;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  const Quat bodyRot = b.transform.Rotation();
  const Quat toBody = glm::inverse(bodyRot);
  const Vec3 bodyPos = b.transform.Position();
  for (Collider* c : b.colliders_) {
    const Quat rot = c->transform.Rotation();
    const Vec3 pos = c->transform.Position() + rot * (c->center * c->transform.LossyScale());
    compound.addChildShape(bt::Pose(toBody * (pos - bodyPos) - b.centerOfMass_, toBody * rot), c->shape_.get());
  }
  // A body of one shape sitting at its centre of mass (a loose box) uses that shape
  // itself: Bullet's compound path costs a good part of a step in a crowded level.
  btCollisionShape* shape = &compound;
  if (compound.getNumChildShapes() == 1) {
    const btTransform& child = compound.getChildTransform(0);
    if (child.getOrigin().length2() < 1e-12f && std::fabs(child.getRotation().getW()) > 0.999999f) shape = compound.getChildShape(0);
  }
  if (fresh) {
    btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, shape);
    // Bullet's default sleep thresholds would freeze a slowly rolling body mid-roll.
    info.m_linearSleepingThreshold = 0.05f;
    info.m_angularSleepingThreshold = 0.05f;
    b.body_ = std::make_unique<btRigidBody>(info);
    b.body_->setUserPointer(&b);
    b.body_->setUserIndex(bt::kBodyObject);
  } else {
    b.body_->setCollisionShape(shape);
  }
  if (!b.colliders_.empty()) {
    b.body_->setFriction(b.colliders_.front()->friction);
    b.body_->setRestitution(b.colliders_.front()->bounciness);
  }
  b.needsRebuild_ = false;
  b.ApplyMode();
  b.PushTransformToBody(true);
  if (fresh) {
    b.body_->setLinearVelocity(bt::ToBt(b.pendingVelocity_));
    b.body_->setAngularVelocity(bt::ToBt(b.pendingAngularVelocity_));
    if (!b.kinematic_) {
      b.body_->applyCentralForce(bt::ToBt(b.pendingForce_));
      b.body_->applyTorque(bt::ToBt(b.pendingTorque_));
    }
    b.pendingForce_ = b.pendingTorque_ = Vec3(0.f);
  }
  AddToWorld(b);
}

void PhysicsWorld::AddToWorld(Rigidbody& b) {
  if (b.inWorld_ || !b.body_ || b.weldedTo_) return;
  b.layer_ = b.gameObject.Layer();
  b.body_->setUserIndex2(b.layer_);
  b.body_->setUserIndex3(b.kinematic_ ? bt::kKinematic : 0);
  b.listeners_ = bt::TriggerListenersOf(*b.body_);
  bullet_->world.addRigidBody(b.body_.get());
  // Bullet sets the world's gravity on every body it adds; ours may not want it.
  b.ApplyMode();
  b.inWorld_ = true;
}

void PhysicsWorld::RemoveFromWorld(Rigidbody& b) {
  if (!b.inWorld_) return;
  bullet_->world.removeRigidBody(b.body_.get());
  b.inWorld_ = false;
}

void PhysicsWorld::WakeTouching(const btCollisionObject* leaving) {
  // Bullet leaves resting bodies asleep when what they rest on goes away; they would hang
  // in the air.
  const int count = bullet_->dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = bullet_->dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* other = m->getBody0() == leaving ? m->getBody1()
                                     : m->getBody1() == leaving ? m->getBody0()
                                                                : nullptr;
    if (other && !other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
  }
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody* b : bodies_) {
    if (!b->inWorld_ || b->kinematic_) continue;
    // A resting body is written only when an ancestor's write just moved it.
    if (!b->body_->isActive() && b->transform.Version() == b->syncedVersion_) continue;
    const btTransform& pose = b->body_->getWorldTransform();
    const Quat rot = bt::FromBt(pose.getRotation());
    b->transform.SetPositionAndRotation(bt::FromBt(pose.getOrigin()) - rot * b->centerOfMass_, rot);
    b->syncedVersion_ = b->transform.Version();
  }
}

}  // namespace engine
