#pragma once
// Bursts its object into pieces when it starts: every direct child with a rigid body is
// set loose, blown away from the effect's centre and dropped under gravity, a flash goes
// off, smoke billows up and the fire is lit. Wrecks are made of it, and so can anything else that should fly apart the
// moment it appears.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class ExplosionEffect : public engine::Behaviour {
 public:
  /// Explosion impulse (N·s) at the centre, falling off to nothing at `Radius`.
  float MaxForce = 0.f;
  float Radius = 0.f;
  /// Lift: how far below the centre the blast seems to come from, for its direction.
  float upwardModifier = 0.f;
  /// Fire shown after the burst.
  engine::SceneObject* FireParticles = nullptr;
  /// A short bright flash shown at the burst itself, so the hit reads from afar.
  engine::SceneObject* Flash = nullptr;
  /// Dark smoke that billows up over the spot for a while: from far off, the column is
  /// what still says where the hit was once the flash has gone.
  engine::SceneObject* Smoke = nullptr;

  void Start() override;

  /// Sets the pieces loose, blows them apart, fires the flash and lights the fire.
  void Explode();
};

}  // namespace game
