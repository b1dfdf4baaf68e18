/*
 * Switches a figure from animated pose to physics when a car triggers it. Start collects the
 * bodies that CarTriggerAction later frees, so it has to run first; isTrigger keeps the throw to
 * one time. PlayVictory is a separate path that only drives the animator.
 */
#include "game/obstacles/RagdollAction.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Animator.h"
#include "game/obstacles/EndPointObstacle.h"
#include "game/obstacles/ObstacleContact.h"

namespace game {

void RagdollAction::Start() {
  // Hidden limbs count too: a figure is whole whatever its pose shows.
  rigidbodies = gameObject.GetComponentsInChildren<engine::Rigidbody>(true);
  if (!_animator) _animator = gameObject.GetComponent<engine::Animator>();
}

void RagdollAction::CarTriggerAction(CarPhysics&) {
  if (isTrigger) return;
  isTrigger = true;
  // Stopped before the bodies are released, so the pose no longer competes with physics.
  if (auto* pose = gameObject.GetComponent<engine::Animator>()) pose->SetEnabled(false);
  LeaveEndField();
  const int layer = RagdollLayer();
  // Normalising a zero vector would divide by zero, so short directions skip it and the limbs
  // simply drop.
  const bool push = glm::length(direction) >= kMinDirection;
  const engine::Vec3 impulse = push ? glm::normalize(direction) * forceMagnitude : engine::Vec3(0.f);
  for (engine::Rigidbody* body : rigidbodies) {
    if (!body) continue;
    body->gameObject.SetLayer(layer);
    // The animator held the limbs kinematic in their pose; from now on physics has them.
    ObstacleContact::Release(*body, impulse);
  }
}

void RagdollAction::PlayVictory() {
  if (_animator && !_VictoryController.empty()) {
    _animator->SetEnabled(true);
    _animator->Play(_VictoryController);
  }
}

void RagdollAction::LeaveEndField() {
  if (!endScene || !transform.Parent()) return;
  // The end field is handed the figure's parent object, so a figure without a parent is left
  // alone.
  endScene->RemoveObstacle(transform.Parent()->Owner());
}

int RagdollAction::RagdollLayer() {
  auto& world = engine::PhysicsWorld::Of(engine());
  const int layer = world.NameToLayer(kRagdollLayer);
  // A negative index means the name is not registered yet; the layer is then added.
  return layer >= 0 ? layer : world.AddLayer(kRagdollLayer);
}

}  // namespace game
