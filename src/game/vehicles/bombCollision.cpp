/*
 * A touch and the fuse both end in Detonate, which runs its effects once. It frees the rival if
 * that still exists, reports a bombing only when the touched object belongs to it, and then
 * destroys the bomb.
 */
#include "game/vehicles/bombCollision.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/MissionContext.h"

namespace game {

void bombCollision::Awake() {
  // A null hit matches no rival, so a fizzling bomb releases its target without wrecking it.
  RegisterInvokable("Fizzle", [this] { Detonate(nullptr); });
}

void bombCollision::Start() {
  if (MissionContext* mission = MissionContext::Current()) mission->PlayImpact(bombClip, clipVolume);
  if (fuseSeconds > 0.f) Invoke("Fizzle", fuseSeconds);
}

void bombCollision::OnCollisionEnter(const engine::Collision& collision) { Detonate(collision.gameObject); }

engine::SceneObject* bombCollision::LiveTarget() const {
  engine::SceneObject* rival = AttackingTarget.Get();
  // A rival already queued for destruction counts as gone, so it is not reported a second time.
  return rival && !rival->IsDestroyQueued() ? rival : nullptr;
}

bool bombCollision::IsPartOf(const engine::SceneObject* hit, const engine::SceneObject& rival) {
  // A loose door or bonnet still hanging on the rival is the rival too.
  for (const engine::Transform* t = hit ? &hit->transform : nullptr; t; t = t->Parent()) {
    if (t->Owner().Name() == rival.Name()) return true;
  }
  return false;
}

void bombCollision::Detonate(engine::SceneObject* hit) {
  if (spent_) return;
  // Set before anything else, so further contacts of the same bomb do nothing.
  spent_ = true;
  CancelInvoke("Fizzle");
  if (engine::SceneObject* rival = LiveTarget()) {
    if (auto* body = rival->GetComponent<engine::Rigidbody>()) body->SetKinematic(false);
    MissionContext* mission = MissionContext::Current();
    if (IsPartOf(hit, *rival) && mission) mission->ReportRivalBombed(*rival);
  }
  engine().Destroy(gameObject);
}

}  // namespace game
