/*
 * Drives a car by wrapping Bullet's raycast vehicle around the object's rigidbody.
 * PhysicsTickBeforeStep builds the vehicle if needed and turns the inputs into wheel forces;
 * PhysicsTickAfterContacts reads the wheels back, reports queued collisions and runs the closing
 * hooks; Update poses the wheel models. The Bullet vehicle is disposable: it is dropped when the
 * component is disabled or its body changes, and the next tick before a step builds a new one.
 */
#include "engine/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleDeformation.h"
#include "engine/vehicle/VehicleRaycaster.h"
#include "engine/vehicle/VehicleSystem.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace engine {

namespace {

// NaN and infinity become 0 rather than a bound, so a broken throttle value means no throttle, not
// full throttle. std::clamp alone would let NaN through.
float ClampOr0(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : 0.f; }

// About 9.55: a wheel turning 6.283 radians per second makes 60 turns a minute.
constexpr float kRadPerSecToRpm = 60.f / (2.f * glm::pi<float>());

}  // namespace

VehicleController::VehicleController() = default;

VehicleController::~VehicleController() { DestroyVehicle(); }

Rigidbody* VehicleController::Body() const { return gameObject.GetComponent<Rigidbody>(); }

// Counts the flags from the last ReadWheels; DestroyVehicle clears them along with the vehicle.
int VehicleController::GroundedWheelCount() const {
  return static_cast<int>(std::count_if(wheels.begin(), wheels.end(), [](const VehicleWheel& w) { return w.grounded; }));
}

// Only signs up with the system. The Bullet vehicle waits for EnsureBuilt, which needs the body to
// be in the physics world.
void VehicleController::OnEnable() {
  system_ = &VehicleSystem::Of(engine());
  system_->Add(*this);
}

void VehicleController::OnDisable() {
  if (system_) system_->Remove(*this);
  DestroyVehicle();
}

void VehicleController::OnDestroy() { OnDisable(); }

// Hooks and impact listeners draw ids from the same counter, so an id names one or the other. A
// hook added from inside a hook for the same point still runs in that pass.
int VehicleController::AddHook(VehicleHook point, std::function<void()> fn) {
  hooks_.push_back({nextId_, point, std::move(fn)});
  return nextId_++;
}

void VehicleController::RemoveHook(int id) {
  for (auto& h : hooks_) {
    if (h.id == id) h.fn = nullptr;
  }
}

int VehicleController::AddImpactListener(std::function<void(const VehicleImpact&)> fn) {
  impactListeners_.push_back({nextId_, std::move(fn)});
  return nextId_++;
}

// Only empties the entry, as the listeners may be running. HandleImpacts erases it after its loop,
// on a tick that has impacts.
void VehicleController::RemoveImpactListener(int id) {
  for (auto& l : impactListeners_) {
    if (l.id == id) l.fn = nullptr;
  }
}

void VehicleController::RunHooks(VehicleHook point) {
  // By index, and removed entries only emptied: a hook may add or remove hooks.
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].point == point && hooks_[i].fn) {
      // Runs a copy: the hook may remove itself, or add another and make the vector reallocate,
      // either of which would destroy the function being run.
      auto fn = hooks_[i].fn;
      fn();
    }
  }
}

void VehicleController::ClampInputs() {
  throttleInput = ClampOr0(throttleInput, -1.f, 1.f);
  brakeInput = ClampOr0(brakeInput, 0.f, 1.f);
  handbrakeInput = ClampOr0(handbrakeInput, 0.f, 1.f);
  steerInput = ClampOr0(steerInput, -1.f, 1.f);
}

// Signed: positive going forwards, negative in reverse, and sideways sliding does not count.
// Moving at (3, 0, 4) while facing +z gives 4.
float VehicleController::ForwardSpeed() const {
  Rigidbody* body = Body();
  return body ? glm::dot(body->Velocity(), transform.Forward()) : 0.f;
}

void VehicleController::PhysicsTickBeforeStep() {
  ClampInputs();
  const bool ready = EnsureBuilt();
  speed = ForwardSpeed();
  // Hooks run even when there is no usable vehicle, and they see clamped inputs and a fresh speed.
  RunHooks(VehicleHook::BeforeWheels);
  // A hook may have switched this component off, which drops the vehicle.
  if (!ready || !vehicle_) return;
  ClampInputs();  // a hook may have set an input out of range
  raycaster_->BeginStep();
  ApplyInputsToWheels();
}

// Catches a body that was removed, replaced or frozen since EnsureBuilt. It never builds: a stale
// vehicle is dropped and this step runs without one, while a kinematic body only has the action
// taken out.
void VehicleController::CheckBodyBeforeStep() {
  if (!vehicle_) return;
  Rigidbody* body = Body();
  if (!body || !body->IsInWorld() || body->BulletBody() != builtFor_) {
    DestroyVehicle();
    return;
  }
  SetActionInWorld(!body->IsKinematic());
}

void VehicleController::PhysicsTickAfterContacts() {
  // Wheels and speed come first, so impact listeners and hooks see the state after this step.
  if (vehicle_) ReadWheels();
  speed = ForwardSpeed();
  HandleImpacts();
  RunHooks(VehicleHook::AfterImpacts);
  RunHooks(VehicleHook::EndOfPhysicsTick);
  // Erased here, after both passes; erasing inside RunHooks would shift the entries it is
  // indexing.
  std::erase_if(hooks_, [](const HookEntry& h) { return !h.fn; });
}

void VehicleController::Update() {
  // Wheel models are posed before the hooks, so a hook can read or adjust the final pose.
  UpdateVisuals();
  RunHooks(VehicleHook::EndOfFrameUpdate);
}

// Only queued; listeners hear of it from HandleImpacts.
void VehicleController::OnCollisionEnter(const Collision& collision) { pendingImpacts_.push_back(collision); }

void VehicleController::HandleImpacts() {
  if (pendingImpacts_.empty()) return;
  std::vector<Collision> impacts;
  // Taken out first, so a collision queued while listeners run waits for the next call instead of
  // resizing the list being walked.
  impacts.swap(pendingImpacts_);
  auto* deformation = gameObject.GetComponent<VehicleDeformation>();
  for (const Collision& c : impacts) {
    VehicleImpact impact;
    impact.speed = c.RelativeSpeed();
    impact.relativeVelocity = c.relativeVelocity;
    impact.other = c.gameObject;
    // Points into the local list, so it is valid only until this function returns; a listener that
    // needs it later must copy the collision.
    impact.collision = &c;
    if (!c.contacts.empty()) {
      // The deepest point stands for the impact.
      const auto deepest = std::min_element(c.contacts.begin(), c.contacts.end(),
                                            [](const ContactPoint& a, const ContactPoint& b) { return a.separation < b.separation; });
      // The smallest separation wins: of -0.01 and -0.04 it is -0.04.
      impact.point = deepest->point;
      impact.normal = deepest->normal;
    }
    // Deforms before the listeners are called, so they receive the result in the impact.
    if (deformation && deformation->IsActiveAndEnabled()) {
      impact.deformation = deformation->Deform(impact.point, impact.normal, impact.speed);
    }
    for (std::size_t i = 0; i < impactListeners_.size(); ++i) {
      if (impactListeners_[i].fn) {
        auto fn = impactListeners_[i].fn;
        fn(impact);
      }
    }
  }
  std::erase_if(impactListeners_, [](const ImpactListener& l) { return !l.fn; });
}

// Sets the car upright one unit higher, keeping only its heading: facing +x gives a yaw of 90
// degrees, and pitch and roll are lost. Speeds are zeroed so it does not carry on with its old
// motion.
void VehicleController::ResetVehicle() {
  const Vec3 forward = transform.Forward();
  const float yaw = std::atan2(forward.x, forward.z);
  transform.SetPositionAndRotation(transform.Position() + math::kUp, glm::angleAxis(yaw, math::kUp));
  if (Rigidbody* body = Body()) {
    body->SetVelocity(Vec3(0.f));
    body->SetAngularVelocity(Vec3(0.f));
  }
  if (vehicle_) vehicle_->resetSuspension();
}

// Returns true only when the vehicle can be driven this step. A kinematic body still gets a
// vehicle, but it stays out of the world and the result is false.
bool VehicleController::EnsureBuilt() {
  Rigidbody* body = Body();
  if (!body || !body->IsInWorld()) {
    DestroyVehicle();
    return false;
  }
  // The vehicle holds a raw pointer to the Bullet body and a wheel list fixed at build time, so a
  // change to either means building anew.
  if (vehicle_ && (builtFor_ != body->BulletBody() || wheelsChanged_)) DestroyVehicle();
  if (!vehicle_) BuildVehicle(*body);
  // Bullet's vehicle divides by the chassis mass: a kinematic (frozen) car is left alone.
  SetActionInWorld(!body->IsKinematic());
  return !body->IsKinematic();
}

void VehicleController::BuildVehicle(Rigidbody& body) {
  PhysicsWorld& world = *body.World();
  // The vehicle keeps a raw pointer to the raycaster, so this must outlive it.
  raycaster_ = std::make_unique<VehicleRaycaster>(world, body);
  btRaycastVehicle::btVehicleTuning t;
  vehicle_ = std::make_unique<btRaycastVehicle>(t, body.BulletBody(), raycaster_.get());
  // Axis indexes: x is right, y is up and z is forward.
  vehicle_->setCoordinateSystem(0, 1, 2);
  // Bullet's impulses do not wake a sleeping body, so a parked car could ignore the throttle.
  body.SetCanSleep(false);
  const float weight = body.Mass() * glm::length(world.Gravity());
  for (const VehicleWheel& w : wheels) {
    // Bullet's body origin is the centre of mass, not the object's origin: a wheel at height 0.3
    // with the centre at 0.5 is mounted at -0.2.
    const btVector3 connection = bt::ToBt(w.position - body.CenterOfMass());
    btWheelInfo& info = vehicle_->addWheel(connection, btVector3(0, -1, 0), btVector3(-1, 0, 0), w.suspensionRestLength,
                                           w.radius, t, w.steer);
    info.m_suspensionStiffness = tuning.suspensionStiffness;
    info.m_wheelsDampingCompression = tuning.suspensionCompressionDamping;
    info.m_wheelsDampingRelaxation = tuning.suspensionRelaxationDamping;
    info.m_frictionSlip = tuning.tyreGrip;
    info.m_rollInfluence = tuning.rollInfluence;
    info.m_maxSuspensionTravelCm = tuning.maxSuspensionTravel * 100.f;
    // Without a set limit each wheel may carry four times the car's weight: 1000 kg under 9.81
    // gravity gives 39240 N.
    info.m_maxSuspensionForce = tuning.maxSuspensionForce > 0.f ? tuning.maxSuspensionForce : 4.f * weight;
  }
  builtFor_ = body.BulletBody();
  wheelsChanged_ = false;
  actionInWorld_ = false;
}

// The flag keeps the action from being added twice, which would run the vehicle twice per step.
void VehicleController::SetActionInWorld(bool in) {
  if (!vehicle_ || in == actionInWorld_) return;
  Rigidbody* body = Body();
  if (!body || !body->World()) return;
  if (in) {
    body->World()->BulletWorld().addAction(vehicle_.get());
  } else {
    body->World()->BulletWorld().removeAction(vehicle_.get());
  }
  actionInWorld_ = in;
}

void VehicleController::DestroyVehicle() {
  if (!vehicle_) return;
  if (actionInWorld_) {
    // Looks the world up through the engine, since the body may already be gone or out of the
    // world.
    if (auto* world = PhysicsWorld::Find(engine())) world->BulletWorld().removeAction(vehicle_.get());
    actionInWorld_ = false;
  }
  // The vehicle goes before the raycaster it points to.
  vehicle_.reset();
  raycaster_.reset();
  builtFor_ = nullptr;
  for (VehicleWheel& w : wheels) {
    w.grounded = false;
    w.groundObject = nullptr;
  }
}

void VehicleController::ApplyInputsToWheels() {
  const auto countIf = [&](bool VehicleWheel::*flag) {
    // At least 1, so a car with no wheel of a kind does not divide by zero below.
    return std::max<int>(1, static_cast<int>(std::count_if(wheels.begin(), wheels.end(),
                                                           [flag](const VehicleWheel& w) { return w.*flag; })));
  };
  const int driven = countIf(&VehicleWheel::drive);
  const int braked = countIf(&VehicleWheel::brake);
  const int handbraked = countIf(&VehicleWheel::handbrake);
  float drive = throttleInput >= 0.f ? throttleInput * tuning.maxDriveForce : throttleInput * tuning.maxReverseForce;
  // At the limit the engine only stops pushing; nothing brakes the car, and throttle the other way
  // still works.
  if ((drive > 0.f && speed > tuning.maxForwardSpeed) || (drive < 0.f && speed < -tuning.maxReverseSpeed)) drive = 0.f;
  const float dt = engine().time.fixedDeltaTime;
  const float steer = glm::radians(steerInput * tuning.maxSteerAngle);
  // The wheel list may have changed since the build, so only indexes present on both sides are
  // used.
  const int count = std::min<int>(static_cast<int>(wheels.size()), vehicle_->getNumWheels());
  for (int i = 0; i < count; ++i) {
    const VehicleWheel& w = wheels[static_cast<std::size_t>(i)];
    // The force is a total for the car: 8000 at half throttle over two driven wheels is 2000 each.
    vehicle_->applyEngineForce(w.drive ? drive / static_cast<float>(driven) : 0.f, i);
    // Applied with no input too, so a coasting car slows down. Brake and handbrake add to it on
    // wheels that have those flags.
    float brakeForce = tuning.rollingResistance / static_cast<float>(wheels.size());
    if (w.brake) brakeForce += brakeInput * tuning.maxBrakeForce / static_cast<float>(braked);
    if (w.handbrake) brakeForce += handbrakeInput * tuning.maxHandbrakeForce / static_cast<float>(handbraked);
    // Bullet takes the brake as the most impulse a wheel may spend per step.
    vehicle_->setBrake(brakeForce * dt, i);
    vehicle_->setSteeringValue(w.steer ? steer : 0.f, i);
  }
}

void VehicleController::ReadWheels() {
  const float dt = engine().time.fixedDeltaTime;
  const int count = std::min<int>(static_cast<int>(wheels.size()), vehicle_->getNumWheels());
  for (int i = 0; i < count; ++i) {
    VehicleWheel& w = wheels[static_cast<std::size_t>(i)];
    const btWheelInfo& info = vehicle_->getWheelInfo(i);
    const auto& ray = info.m_raycastInfo;
    // Out of the world Bullet no longer updates the rays, so an old contact must not count.
    w.grounded = actionInWorld_ && ray.m_isInContact;
    w.groundObject = w.grounded ? raycaster_->GroundOf(static_cast<std::size_t>(i)) : nullptr;
    w.contactPoint = bt::FromBt(ray.m_contactPointWS);
    w.contactNormal = bt::FromBt(ray.m_contactNormalWS);
    // The floor keeps the division below from hitting zero when there is no travel.
    const float travel = std::max(1e-4f, info.m_maxSuspensionTravelCm * 0.01f);
    // 0 is fully extended, 0.5 is at rest length and 1 is fully compressed. With rest 0.3, travel
    // 0.2 and length 0.2 it is 0.3 / 0.4 = 0.75.
    w.compression = std::clamp((info.m_suspensionRestLength1 + travel - ray.m_suspensionLength) / (2.f * travel), 0.f, 1.f);
    w.steerAngle = glm::degrees(info.m_steering);
    // Bullet gives the angle turned in the last step: 0.2 radians in 0.02 s is 10 per second,
    // about 95 rpm.
    w.rpm = dt > 0.f ? info.m_deltaRotation / dt * kRadPerSecToRpm : 0.f;
    // Bullet's skid value is 1 at full grip, so it is flipped: 0 means no slip, as does a wheel in
    // the air.
    w.sideSlip = w.grounded ? 1.f - std::clamp(info.m_skidInfo, 0.f, 1.f) : 0.f;
  }
}

void VehicleController::UpdateVisuals() {
  if (!vehicle_) return;
  const Quat carRot = transform.Rotation();
  const int count = std::min<int>(static_cast<int>(wheels.size()), vehicle_->getNumWheels());
  for (int i = 0; i < count; ++i) {
    const VehicleWheel& w = wheels[static_cast<std::size_t>(i)];
    if (!w.visual) continue;
    const btWheelInfo& info = vehicle_->getWheelInfo(i);
    // The hub hangs below the mounting point by the current suspension length, along the car's own
    // up axis.
    const Vec3 hub = transform.TransformPoint(w.position) - transform.Up() * info.m_raycastInfo.m_suspensionLength;
    // The roll about the axle applies first, then the steering. Swapped, the steering axis would
    // turn with the wheel and make it wobble.
    const Quat turn = glm::angleAxis(info.m_steering, math::kUp) * glm::angleAxis(info.m_rotation, math::kRight);
    w.visual->SetPositionAndRotation(hub, carRot * turn);
  }
}

}  // namespace engine
