#include "game/vehicles/VehicleDamage.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/VehicleController.h"
#include "game/vehicles/MissionContext.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/CarPhysics.h"
#include "game/vehicles/DeAttachPart.h"

namespace game {

namespace {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void VehicleDamage::Awake() { RegisterInvokable("GameFail", [this] { GameFail(); }); }

void VehicleDamage::OnEnable() {
  auto* vehicle = gameObject.GetComponent<engine::VehicleController>();
  if (!vehicle) return;
  impactListener_ = vehicle->AddImpactListener(
      Guarded([this](const engine::VehicleImpact& impact) { ProcessImpact(impact.deformation); }));
}

void VehicleDamage::OnDisable() {
  auto* vehicle = gameObject.GetComponent<engine::VehicleController>();
  if (vehicle && impactListener_ != 0) vehicle->RemoveImpactListener(impactListener_);
  impactListener_ = 0;
}

void VehicleDamage::Start() { Manager = MissionContext::Current(); }

void VehicleDamage::ProcessImpact(float D) {
  // A car on its way out of the scene (a bombed rival, replaced by its wreck) still has
  // the rest of the physics step's impacts reported. It is no longer in the race: it
  // takes no damage, is not wrecked on top of being bombed (which would end all damage for
  // the rest of the mission), and its parts stay on it rather than break off and start
  // their hiding on an object that is already gone.
  if (gameObject.IsDestroyQueued() || !gameObject.ActiveInHierarchy()) return;
  if (ForwardWorldSpeed() > kDamagingSpeed) DamageEffect(D * kDamagePerDeformation);
  if (isShatterGlass) Show(shatterGlass, true);
  if (isHavingGlass && D > kGlassCracksAbove) {
    isHavingGlass = false;
    isShatterGlass = true;
    if (glassMesh && BrokenGlassMat) glassMesh->SetSharedMaterial(BrokenGlassMat);
  }
  // Parts feel every knock, slow or fast: a crawl into a wall still loosens a bumper.
  for (DeAttachPart* part : d_part) {
    if (part) part->JointCollisionImpact(D);
  }
}

void VehicleDamage::DamageEffect(float DamageEffect) {
  if (Manager && Manager->IsMissionOver()) return;
  maxDamage -= DamageEffect;
  // The earnings meter is the player's reward basis, so only the player's own car sets it;
  // a rival's knocks show on the rival's health bar alone.
  if (Manager && !IsRival()) Manager->ReportAllowance(maxDamage);
  if (healthBar) healthBar->SetValue(maxDamage);
  if (IsWrecked()) Wreck();
}

void VehicleDamage::Wreck() {
  if (!Manager) return;
  const bool rivalCar = IsRival();
  Manager->ReportWreck(rivalCar);
  if (rivalCar) {
    engine::SceneObject* rival = Manager->RacingRival();
    if (!rival) return;
    if (auto* driver = rival->GetComponent<AiCarPhysics>()) driver->StopDriving();
    if (auto* body = rival->GetComponent<engine::Rigidbody>()) body->SetDrag(2.f);
    return;
  }
  Invoke("GameFail", kGameFailDelay);
}

void VehicleDamage::GameFail() {
  if (Manager) Manager->ReportFailure();
}

void VehicleDamage::Update() {
  if (!healthObj || !Manager || !Manager->IsBonusMission()) return;
  healthObj->transform.SetPosition(transform.Position() + engine::Vec3(0.f, kHealthBarHeight, 0.f));
}

bool VehicleDamage::IsRival() const {
  const auto* car = gameObject.GetComponent<CarPhysics>();
  return car && car->isRivalCar;
}

float VehicleDamage::ForwardWorldSpeed() const {
  const auto* body = gameObject.GetComponent<engine::Rigidbody>();
  return body ? body->Velocity().z : 0.f;
}

}  // namespace game
