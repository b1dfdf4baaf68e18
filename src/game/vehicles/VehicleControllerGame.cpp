/*
 * Three controller hooks share the wheel count, the air time and the recovery timers.
 * CalculateTyreGrip refreshes the count once per frame, and ApplyTyreGrip reads that latest result
 * in the physics ticks that follow. Both recovery checks, reached through ResetCar, end in
 * RightCar. The controller has to be found in Awake before OnEnable can register anything.
 */
#include "game/vehicles/VehicleControllerGame.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"

namespace game {

namespace {
// Wheels counted for "on the ground": the four road wheels of a car.
constexpr std::size_t kCountedWheels = 4;
// Just after leaving the ground a car keeps its downforce; after this it falls fast.
constexpr float kAirFallDelay = 0.3f;
// Extra gravity of an airborne car: it falls with four times gravity in all.
constexpr float kAirFallGravityMultiple = 3.f;
constexpr float kRecoverBelowSpeed = 5.f;
constexpr float kRollLimitLow = 60.f, kRollLimitHigh = 300.f, kRollSeconds = 3.f;
constexpr float kPitchLimitLow = 40.f, kPitchLimitHigh = 320.f, kPitchSeconds = 2.f;
constexpr float kStuckBelowSpeed = 1.f, kStuckSeconds = 3.f;
constexpr float kStuckLift = 1.f, kStuckForward = 2.f;
constexpr float kRightingLift = 1.f;
}  // namespace

void VehicleControllerGame::Awake() { controller_ = gameObject.GetComponent<engine::VehicleController>(); }

void VehicleControllerGame::OnEnable() {
  if (!controller_) return;
  hookGrip_ = controller_->AddHook(engine::VehicleHook::BeforeWheels, Guarded([this] { ApplyTyreGrip(); }));
  hookReset_ = controller_->AddHook(engine::VehicleHook::EndOfPhysicsTick, Guarded([this] { ResetCar(); }));
  hookGround_ = controller_->AddHook(engine::VehicleHook::EndOfFrameUpdate, Guarded([this] { CalculateTyreGrip(); }));
}

// Each hook added in OnEnable is taken off here; otherwise enabling again would register a second
// set and apply the forces twice.
void VehicleControllerGame::OnDisable() {
  if (!controller_) return;
  controller_->RemoveHook(hookGrip_);
  controller_->RemoveHook(hookReset_);
  controller_->RemoveHook(hookGround_);
}

engine::Rigidbody* VehicleControllerGame::Body() const { return controller_ ? controller_->Body() : nullptr; }

void VehicleControllerGame::CalculateTyreGrip() {
  if (!controller_) return;
  tiresOnGround = 0;
  const auto& wheels = controller_->wheels;
  for (std::size_t i = 0; i < kCountedWheels && i < wheels.size(); ++i) {
    if (!wheels[i].grounded) continue;
    ++tiresOnGround;
    // One grounded wheel is enough to restart the air time, even while the other three hang free.
    airTime = 0.f;
  }
  if (tiresOnGround == 0) airTime += engine().time.deltaTime;
}

void VehicleControllerGame::ApplyTyreGrip() {
  engine::Rigidbody* body = Body();
  if (!body) return;
  const float dt = engine().time.deltaTime;
  zVel = transform.InverseTransformDirection(body->Velocity()).z;
  if (tiresOnGround > 0 || airTime < kAirFallDelay) {
    // The push follows the car's own down axis, so on a slope it presses towards the surface under
    // the wheels. The absolute value keeps it pressing when the car rolls backwards.
    body->AddForce(-transform.Up() * (downforce * std::abs(zVel) * dt), engine::ForceMode::Force);
  } else if (airTime > kAirFallDelay) {
    const engine::Vec3 gravity = engine::PhysicsWorld::Of(engine()).Gravity();
    // Multiplying by the mass turns an acceleration into a force, so heavy and light cars fall
    // alike.
    body->AddForce(gravity * body->Mass() * kAirFallGravityMultiple, engine::ForceMode::Force);
  }
}

void VehicleControllerGame::ResetCar() {
  // After the finish the timers are left as they are and no recovery moves the car.
  if (isFinish || !controller_) return;
  engine::Rigidbody* body = Body();
  if (controller_->speed < kRecoverBelowSpeed && body && !body->IsKinematic()) {
    ResetWithAngle();
  } else {
    resetTime = 0.f;
    resetTimeStuck = 0.f;
  }
  ResetWhenStuck();
}

void VehicleControllerGame::RightCar(const engine::Vec3& position) {
  // The identity rotation clears heading as well as roll and pitch, so the car ends up facing
  // along +z. Its velocity is not touched here.
  transform.SetPositionAndRotation(position, engine::Quat(1.f, 0.f, 0.f, 0.f));
}

void VehicleControllerGame::ResetWithAngle() {
  const float dt = engine().time.deltaTime;
  // Both checks feed one timer: a car rolled and pitched at once is righted sooner.
  const float roll = transform.EulerAngles().z;
  // Angles are taken as 0 to 360: a lean of -30 degrees reads as 330 and is tolerated, while 90 or
  // 180 falls inside the band and counts.
  if (roll > kRollLimitLow && roll < kRollLimitHigh) {
    resetTime += dt;
    if (resetTime > kRollSeconds) {
      const engine::Vec3 p = transform.Position();
      RightCar({p.x, p.y + kRightingLift, p.z});
      resetTime = 0.f;
      resetTimeStuck = 0.f;
    }
  }
  // The angles are read again, so a car righted just above is seen as level and is not lifted
  // twice.
  const float pitch = transform.EulerAngles().x;
  if (pitch > kPitchLimitLow && pitch < kPitchLimitHigh) {
    resetTime += dt;
    // A car both rolled and pitched gains two steps per tick, so it passes this 2 s limit after
    // about one second.
    if (resetTime > kPitchSeconds) {
      const engine::Vec3 p = transform.Position();
      RightCar({p.x, p.y + kRightingLift, p.z});
      resetTime = 0.f;
      resetTimeStuck = 0.f;
    }
  }
}

void VehicleControllerGame::ResetWhenStuck() {
  if (!controller_) return;
  engine::Rigidbody* body = Body();
  const float throttle = controller_->throttleInput;
  if (throttle > 0.f && body && !body->IsKinematic() && controller_->speed < kStuckBelowSpeed) {
    resetTimeStuck += engine().time.deltaTime;
    if (resetTimeStuck > kStuckSeconds) {
      // Back onto the line the level is laid along, a little further on.
      const engine::Vec3 p = transform.Position();
      // Sideways position is dropped: a car stuck at (3, 0.5, 40) is put at (0, 1.5, 42).
      RightCar({0.f, p.y + kStuckLift, p.z + kStuckForward});
      resetTimeStuck = 0.f;
    }
  } else if (throttle == 0.f) {
    resetTimeStuck = 0.f;
  }
}

}  // namespace game
