/*
 * Pedal events write throttle, handbrake and brake lights straight to the target, while the brake
 * input is recomputed from MovementInput on every physics tick. Releasing the pedal arms isStop,
 * StopCar then measures the roll and disarms it, and the finish methods disarm it early so the
 * stopping drag never starts. The reset key is latched in Update and consumed in FixedUpdate,
 * because a key press seen in one frame could fall between two ticks.
 */
#include "game/vehicles/VehicleStandardInput.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/vehicles/MissionContext.h"
#include "game/vehicles/VehicleControllerGame.h"

namespace game {

namespace {
constexpr const char* kEmission = "_EMISSION";
// Once the released car has rolled this far the stopping drag takes over.
constexpr float kStopDistance = 0.25f;
constexpr float kStopDrag = 3.f;
constexpr float kAxisDeadZone = 0.1f;
}  // namespace

void VehicleStandardInput::OnEnable() {
  // A target that is already assigned is kept; the component on this object is only the fallback.
  if (!target) target = gameObject.GetComponent<engine::VehicleController>();
}

engine::Rigidbody* VehicleStandardInput::Body() const { return target ? target->Body() : nullptr; }

void VehicleStandardInput::SetBrakeLights(bool on) {
  if (!target) return;
  auto* rules = target->gameObject.GetComponent<VehicleControllerGame>();
  if (!rules || !rules->brakeMat) return;
  if (on) {
    rules->brakeMat->EnableKeyword(kEmission);
  } else {
    rules->brakeMat->DisableKeyword(kEmission);
  }
}

void VehicleStandardInput::OnRaceDown() {
  if (target) {
    target->throttleInput = 1.f;
    target->handbrakeInput = 0.f;
    // Removes the stopping drag a previous release may have left on, which would otherwise hold
    // the car back under throttle.
    if (engine::Rigidbody* body = Body()) body->SetDrag(0.f);
    SetBrakeLights(false);
  }
  isStop = false;
  timeToStop = 0.f;
  if (manager) manager->ReportPedalPressed();
  ApplyForce();
}

void VehicleStandardInput::OnRaceUp() {
  if (target) {
    target->throttleInput = 0.f;
    target->handbrakeInput = 1.f;
    SetBrakeLights(true);
  }
  isStop = true;
}

void VehicleStandardInput::DriveAcrossFinish() {
  OnRaceUp();
  // These overrides must follow OnRaceUp, which arms the stop and closes the throttle. The
  // handbrake input stays at 1.
  isStop = false;
  if (target) target->throttleInput = 1.f;
}

void VehicleStandardInput::CutThrottle() {
  isStop = false;
  if (target) target->throttleInput = 0.f;
}

void VehicleStandardInput::HoldAtFinish() {
  isStop = false;
  if (!target) return;
  target->handbrakeInput = 1.f;
  target->throttleInput = 0.f;
}

void VehicleStandardInput::ApplyForce() {
  if (engine::Rigidbody* body = Body()) {
    // VelocityChange ignores mass, so cars of different weight gain the same speed.
    body->AddForce(engine::Vec3(0.f, 0.f, MaxForceValue), engine::ForceMode::VelocityChange);
  }
}

void VehicleStandardInput::StopCar() {
  engine::Rigidbody* body = Body();
  if (!isStop || timeToStop >= kStopDistance || !body) return;
  // At a steady 5 m/s with 0.02 s ticks each step adds 0.1, so the third brings the sum to 0.3 and
  // passes the limit.
  timeToStop += glm::length(body->Velocity()) * engine().time.deltaTime;
  if (timeToStop >= kStopDistance) {
    isStop = false;
    timeToStop = 0.f;
    body->SetDrag(kStopDrag);
  }
}

// The target must be set; FixedUpdate checks it before calling.
float VehicleStandardInput::BrakeFromMovementInput() const {
  const float y = MovementInput.y;
  const float forward = std::clamp(y, 0.f, 1.f);
  // On a single axis, y = -0.6 gives reverse 0.6 and forward 0. With separate axes both values
  // come from positive y.
  const float reverse = throttleAndBrakeInput == ThrottleAndBrakeInput::SeparateAxes ? std::clamp(y, 0.f, 1.f)
                                                                                   : std::clamp(-y, 0.f, 1.f);
  if (!continuousForwardAndReverse) {
    const engine::Input& keys = engine::Input::Of(engine());
    const bool control = keys.GetKey(engine::KeyCode::LeftControl) || keys.GetKey(engine::KeyCode::RightControl);
    return control ? 0.f : reverse;
  }
  const float speed = target->speed;
  // The brake is whichever input opposes the motion: reverse while rolling forward, forward while
  // rolling back. Near standstill neither brakes.
  if (speed > kAxisDeadZone) return reverse;
  if (forward > kAxisDeadZone && reverse <= kAxisDeadZone && speed < -kAxisDeadZone) return forward;
  return 0.f;
}

void VehicleStandardInput::Update() {
  if (!target) return;
  if (engine::Input::Of(engine()).GetKeyDown(static_cast<engine::KeyCode>(resetVehicleKey))) m_doReset = true;
}

void VehicleStandardInput::FixedUpdate() {
  if (!target) return;
  StopCar();
  target->brakeInput = BrakeFromMovementInput();
  if (m_doReset) {
    target->ResetVehicle();
    m_doReset = false;
  }
}

}  // namespace game
