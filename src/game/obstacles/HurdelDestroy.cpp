/*
 * Blows a broken hurdle's pieces apart at start, then shrinks them away and destroys the whole
 * object.
 */
#include "game/obstacles/HurdelDestroy.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"

namespace game {

void HurdelDestroy::Awake() { RegisterInvokable("ScaleDown", [this] { ScaleDown(); }); }

void HurdelDestroy::Start() {
  const engine::Vec3 centre = transform.Position();
  for (engine::Transform* child : transform.Children()) {
    auto* piece = child->Owner().GetComponent<engine::Rigidbody>();
    // A child without a body gets no push but is still shrunk later.
    if (!piece) continue;
    piece->AddForce(engine::math::kForward * ForceStrength, engine::ForceMode::Impulse);
    // The blast starts at the parent's position, so pieces fly outwards from there on top of the
    // common forward push.
    piece->AddExplosionForce(MaxForce, centre, Radius, upwardModifier, engine::ForceMode::Impulse);
  }
  Invoke("ScaleDown", kScaleDownAfter);
}

void HurdelDestroy::ScaleDown() {
  const std::vector<engine::Transform*> pieces = transform.Children();
  for (engine::Transform* piece : pieces) {
    // The first shrink to finish takes the whole debris with it; the others die with it.
    engine::Tweens(engine())
        .ScaleLocal(*piece, engine::Vec3(0.f), kShrinkSeconds)
        .OnComplete(Guarded([this] { engine().Destroy(gameObject); }));
  }
  // With no pieces no tween would ever finish, so the object is destroyed directly.
  if (pieces.empty()) engine().Destroy(gameObject);
}

}  // namespace game
