/*
 * Turns an object's direct children into flying debris as soon as it starts, then switches on
 * whichever effect objects are set.
 */
#include "game/vehicles/ExplosionEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void ExplosionEffect::Start() { Explode(); }

void ExplosionEffect::Explode() {
  const engine::Vec3 centre = transform.Position();
  for (engine::Transform* child : transform.Children()) {
    auto* piece = child->Owner().GetComponent<engine::Rigidbody>();
    if (!piece) continue;
    // A kinematic body ignores forces, so this has to come before the impulse.
    piece->SetKinematic(false);
    piece->AddExplosionForce(MaxForce, centre, Radius, upwardModifier, engine::ForceMode::Impulse);
    piece->SetUseGravity(true);
  }
  if (Flash) Flash->SetActive(true);
  if (Smoke) Smoke->SetActive(true);
  if (FireParticles) FireParticles->SetActive(true);
}

}  // namespace game
