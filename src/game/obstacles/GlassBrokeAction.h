#pragma once
// A glass pane across the road. Any car that enters its trigger shatters it: the pane's
// collider and look go, its broken version (pieces that fly) appears where the pane is,
// and a pane whose glass is drawn by a child is hidden altogether.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/vehicles/ICarActions.h"

namespace engine {
class Animator;
}

namespace game {

class GlassBrokeAction : public engine::Behaviour, public ICarActions {
 public:
  /// The broken version spawned in the pane's place.
  engine::Prefab brokenPrefab;
  /// Where the broken version goes: where the pane started, or where its animator had
  /// moved it when it broke.
  engine::Vec3 tempPosForBrokenItem{0.f};
  /// One-shot flag.
  bool isEnter = false;
  /// Optional animator that moves the pane.
  engine::Animator* animatorObj = nullptr;
  engine::AudioClipPtr brokenClip;
  float clipVolume = 0.5f;

  void Start() override;
  /// A car entered the pane's trigger: the pane shatters (once).
  void CarTriggerAction(CarPhysics& _carPhysics) override;
};

}  // namespace game
