/*
 * Turns a car's contact into a loosened obstacle by one of two routes that share the isHit latch,
 * so whichever fires first blocks the other. A solid hit frees this object's own body with an
 * impulse built from the flags and the impact speed; a trigger entry frees the direct children
 * instead. Both vibrate the phone and end with the broken clip.
 */
#include "game/obstacles/ObstacleCollision.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Animator.h"
#include "game/vehicles/MissionContext.h"
#include "game/obstacles/ObstacleContact.h"

namespace game {

namespace {
// The upward part of a speed-scaled throw, against its forward part.
constexpr float kUpwardShare = 0.25f;
}  // namespace

void ObstacleCollision::OnCollisionEnter(const engine::Collision& collision) {
  if (isHit || !ObstacleContact::IsPlayerHit(collision)) return;
  isHit = true;
  if (MissionContext* mission = MissionContext::Current()) mission->Vibrate();
  if (isAnimated) StopAnimation();
  const float speed = collision.RelativeSpeed();
  engine::Vec3 impulse(0.f);
  if (isAppliedForce) impulse += engine::math::kForward * ForceToApply;
  // Both pushes add up when both flags are set: the fixed shove and the speed-scaled throw.
  if (isUpwardForce) {
    impulse += engine::math::kForward * ForceToApply * speed;
    impulse += engine::math::kUp * ForceToApply * kUpwardShare * speed;
  }
  // A zero impulse still frees the body.
  if (auto* body = gameObject.GetComponent<engine::Rigidbody>()) ObstacleContact::Release(*body, impulse);
  PlayBrokenClip();
}

void ObstacleCollision::OnTriggerEnter(engine::Collider& other) {
  if (isHit || !ObstacleContact::IsPlayer(other)) return;
  isHit = true;
  if (MissionContext* mission = MissionContext::Current()) mission->Vibrate();
  FreeChildren();
  PlayBrokenClip();
}

void ObstacleCollision::StopAnimation() {
  if (auto* animator = gameObject.GetComponentInParent<engine::Animator>()) animator->SetEnabled(false);
}

void ObstacleCollision::FreeChildren() {
  // A trigger entry carries no impact speed here, so only the fixed shove applies and
  // isUpwardForce plays no part.
  const engine::Vec3 push = isAppliedForce ? engine::math::kForward * ForceToApply : engine::Vec3(0.f);
  // A copy: nothing here re-parents, but a child's callbacks may.
  const std::vector<engine::Transform*> children = transform.Children();
  for (engine::Transform* child : children) {
    engine::SceneObject& piece = child->Owner();
    // A child with a collider but no body turns solid and stays where it is.
    if (auto* collider = piece.GetComponent<engine::Collider>()) collider->isTrigger = false;
    if (auto* body = piece.GetComponent<engine::Rigidbody>()) ObstacleContact::Release(*body, push);
  }
}

void ObstacleCollision::PlayBrokenClip() {
  MissionContext* mission = MissionContext::Current();
  if (brokenClip && mission) mission->PlayImpact(brokenClip, clipVolume);
}

}  // namespace game
