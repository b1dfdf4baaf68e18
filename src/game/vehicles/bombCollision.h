#pragma once
// On the bomb: it whistles when it is created, and its first touch of anything decides the
// throw. The rival is released either way; a bomb that came down on the rival replaces it
// by its wreck and has the mission controller bring a fresh rival back there 5 s later,
// driving on from the destroyed one's progress. A bomb that lands anywhere else is spent.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

namespace game {

class bombCollision : public engine::Behaviour {
 public:
  /// The rival the bomb was thrown at; a handle, since another bomb may destroy it first.
  engine::WeakRef<engine::SceneObject> AttackingTarget;
  engine::AudioClipPtr bombClip;
  float clipVolume = 1.f;
  /// Seconds after which a bomb that has touched nothing (it fell off the world) is spent,
  /// so the rival it froze drives on; 0 keeps it for good.
  float fuseSeconds = 0.f;

  void Awake() override;
  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// The bomb's first touch of `hit`: the rival is released, wrecked if it was hit.
  void Detonate(engine::SceneObject* hit);

 private:
  engine::SceneObject* LiveTarget() const;
  static bool IsPartOf(const engine::SceneObject* hit, const engine::SceneObject& rival);

  bool spent_ = false;
};

}  // namespace game
