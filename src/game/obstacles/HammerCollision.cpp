/*
 * Swings a hammer by two tweens that start each other: AnimIn ends in Animout and Animout in
 * AnimIn. A hit by the player's car breaks this loop and hands the hammer to physics, and the
 * delayed Delay call joins it again at the up swing. The flag isHit ties the parts together: it
 * blocks further hits and makes Update hold the hammer on its pivot.
 */
#include "game/obstacles/HammerCollision.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/MissionContext.h"
#include "game/obstacles/ObstacleContact.h"

namespace game {

void HammerCollision::Awake() { RegisterInvokable("Delay", [this] { Delay(); }); }

void HammerCollision::Start() {
  tempPos = transform.Position();
  AnimIn();
}

void HammerCollision::StopSwing() {
  if (id != 0) engine::Tweens(engine()).Stop(id);
  id = 0;
}

void HammerCollision::AnimIn() {
  StopSwing();
  // The hammer can be hit again from here on, before the wait and the down swing have run.
  isHit = false;
  // Takes the body back from physics so that the tween alone turns it.
  if (auto* body = gameObject.GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
  id = engine::Tweens(engine())
           .RotateLocal(transform, engine::Vec3(0.f), kSwingSeconds)
           .SetDelay(kSwingWait)
           .SetEase(engine::Ease::OutBounce)
           .OnComplete(Guarded([this] { Animout(); }))
           .Id();
}

void HammerCollision::Animout() {
  StopSwing();
  id = engine::Tweens(engine())
           .RotateLocal(transform, engine::Vec3(0.f, 0.f, kRaisedAngle), kSwingSeconds)
           .SetDelay(kSwingWait)
           .OnComplete(Guarded([this] { AnimIn(); }))
           .Id();
}

void HammerCollision::Delay() { Animout(); }

void HammerCollision::OnCollisionEnter(const engine::Collision& collision) {
  if (isHit || !ObstacleContact::IsPlayer(collision)) return;
  isHit = true;
  MissionContext* manager = MissionContext::Current();
  if (manager) manager->Vibrate();
  // The tween has to stop before the body is let go, or it would go on turning the hammer against
  // the physics.
  StopSwing();
  if (auto* body = gameObject.GetComponent<engine::Rigidbody>()) body->SetKinematic(false);
  if (manager && hitSound) manager->PlayImpact(hitSound, clipVolume);
  // A hit stays in force for about 1.7 s: 0.2 s of free swing, then 0.5 s of wait and 1 s of up
  // swing before AnimIn clears it.
  Invoke("Delay", kFreeSwingSeconds);
}

void HammerCollision::Update() {
  if (!isHit) return;
  // A knocked hammer stays on its pivot and only turns about its own z axis.
  const engine::Vec3 euler = transform.EulerAngles();
  transform.SetPositionAndRotation(tempPos, engine::math::Euler(engine::Vec3(0.f, 0.f, euler.z)));
}

}  // namespace game
