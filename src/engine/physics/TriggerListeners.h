#pragma once
// Who could hear of a trigger pair. A trigger entry is delivered to the behaviours of the
// trigger's object and of the body carrying it, and to those of the entering collider's
// object and of its body; a pair none of them listens to is left out of the world's pair
// search, since building its contact points every step would tell nobody anything.
class btCollisionObject;

namespace engine::bt {

/// Trigger listeners on the objects that hear of pairs with `object` (0: nobody listens).
/// It only grows, so a change since the object entered the world means a new listener.
int TriggerListenersOf(const btCollisionObject& object);

}  // namespace engine::bt
