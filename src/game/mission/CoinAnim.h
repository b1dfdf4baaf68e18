#pragma once
// The coin burst of the pay-out: when shown, its child coins spring out from its centre,
// then fly one after another to the coin counter and vanish there; the burst hides itself
// once the last coin has arrived. The coins move on unscaled time, the pauses between
// them on game time.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class CoinAnim : public engine::Behaviour {
 public:
  /// The coin counter the coins fly to.
  engine::SceneObject* upperCoinPos = nullptr;
  /// How far a coin may spring out on each axis, in world units of the canvas.
  float burstSpread = 10.f;

  void OnEnable() override;

 private:
  engine::Routine FlyToCounter();
};

}  // namespace game
