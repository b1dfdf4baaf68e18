#pragma once
// A rag-doll figure: jointed bodies posed by an animator (idle, or cheering at the end).
// Any car that enters its trigger throws it: the animator stops, the figure leaves its
// end field's list of standing figures, and every body is freed, moved to the "Ragdoll"
// layer and pushed along `direction`.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/vehicles/ICarActions.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

class EndPointObstacle;

class RagdollAction : public engine::Behaviour, public ICarActions {
 public:
  /// One-shot flag.
  bool isTrigger = false;
  /// Impulse on each body, N·s.
  float forceMagnitude = 20.f;
  /// Direction of that impulse, normalised before use; a zero direction gives none.
  engine::Vec3 direction{0.f, 0.f, 1.f};
  /// Every body of the figure, collected at start from this object and its descendants.
  std::vector<engine::Rigidbody*> rigidbodies;
  engine::Animator* _animator = nullptr;
  /// The victory animation's clip in `_animator`.
  std::string _VictoryController;
  /// The end field that lists this figure, if any.
  EndPointObstacle* endScene = nullptr;

  /// Name of the layer thrown figures move to.
  static constexpr const char* kRagdollLayer = "Ragdoll";
  /// Directions shorter than this give no impulse.
  static constexpr float kMinDirection = 1e-5f;

  void Start() override;
  /// A car entered the figure's trigger: the figure is thrown (once).
  void CarTriggerAction(CarPhysics& _carPhysics) override;
  /// Switches the figure's animator to the victory animation.
  void PlayVictory();

 private:
  void LeaveEndField();
  int RagdollLayer();
};

}  // namespace game
