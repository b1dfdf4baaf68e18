/*
 * Adds up the trigger listeners on the objects behind a Bullet object, whether that is a
 * standalone collider or a body.
 */
#include "engine/physics/TriggerListeners.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/Rigidbody.h"

namespace engine::bt {

int TriggerListenersOf(const btCollisionObject& object) {
  if (const Collider* c = StandaloneOf(&object)) {
    const Rigidbody* carrier = c->AttachedRigidbody();
    // A collider on its body's own object counts that object twice, which is harmless: callers
    // look for zero or a change.
    return c->gameObject.TriggerListeners() + (carrier ? carrier->gameObject.TriggerListeners() : 0);
  }
  const Rigidbody* body = BodyOf(&object);
  if (!body) return 0;
  int listeners = body->gameObject.TriggerListeners();
  for (const Collider* part : body->Colliders()) listeners += part->gameObject.TriggerListeners();
  return listeners;
}

}  // namespace engine::bt
