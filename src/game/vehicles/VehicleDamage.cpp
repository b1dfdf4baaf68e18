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
