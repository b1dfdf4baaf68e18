#include "game/mission/FinishStepAction.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "game/mission/FinishCompletion.h"
#include "game/mission/GameManager.h"
#include "game/mission/RestBehindResult.h"
#include "game/mission/StepToActivate.h"
#include "game/vehicles/CameraFollower.h"
#include "game/vehicles/CarPhysics.h"
#include "game/vehicles/VehicleControllerGame.h"
#include "game/vehicles/VehicleStandardInput.h"

namespace game {

namespace {
constexpr float kStepDrag = 4.f;
constexpr float kCompletionDelay = 1.f;
constexpr float kCameraSettleSeconds = 1.f;
constexpr float kMarkerSeconds = 0.5f;
// The flag stands just ahead of where the car stopped.
constexpr float kFlagAhead = 2.f;
}  // namespace

void FinishStepAction::Awake() {
  RegisterInvokable("GameComplete", [this] { GameComplete(); });
  RegisterInvokable("MoveToNextMission", [this] { MoveToNextMission(); });
  RegisterInvokable("GameFail", [this] { GameFail(); });
}

void FinishStepAction::Start() { Manager = GameManager::instance; }

void FinishStepAction::CarTriggerAction(CarPhysics& _carPhysics) {
  if (isEnter) return;
  isEnter = true;
  if (!Manager) Manager = GameManager::instance;
  if (!Manager) return;
  BrakePlayerCar();
  Invoke("GameComplete", kCompletionDelay);
}

void FinishStepAction::BrakePlayerCar() {
  engine::SceneObject* car = Manager->cars.ActiveCar;
  if (!car) return;
  // The car has arrived: its automatic recovery ends and the finish push stops.
  if (auto* rules = car->GetComponent<VehicleControllerGame>()) rules->isFinish = true;
  if (auto* physics = car->GetComponent<CarPhysics>()) physics->ApplyForce = false;
  if (Manager->cars.VehicleInput) Manager->cars.VehicleInput->HoldAtFinish();
  if (auto* body = car->GetComponent<engine::Rigidbody>()) body->SetDrag(kStepDrag);
}

void FinishStepAction::BringFinishToCar() {
  engine::SceneObject* car = Manager->cars.ActiveCar;
  const float carZ = car ? car->transform.Position().z : transform.Position().z;
  engine::TweenManager& tweens = engine::Tweens(engine());
  CameraFollower* rig = Manager->cars.CamFollow;
  if (rig && rig->MainCam && rig->finalPos) {
    tweens.MoveLocal(rig->MainCam->transform, rig->finalPos->transform.LocalPosition(), kCameraSettleSeconds);
    tweens.RotateLocal(rig->MainCam->transform, rig->finalPos->transform.LocalEulerAngles(), kCameraSettleSeconds);
  }
  if (engine::SceneObject* marker = Manager->scenery.FinishPoint) {
    const engine::Vec3 p = marker->transform.Position();
    tweens.Move(marker->transform, engine::Vec3(p.x, p.y, carZ), kMarkerSeconds);
  }
  if (_stepFlag && _stepFlag->currentFlag) {
    engine::Transform& flag = _stepFlag->currentFlag->transform;
    const engine::Vec3 p = flag.Position();
    flag.SetPosition(engine::Vec3(p.x, p.y, carZ + kFlagAhead));
  }
}

void FinishStepAction::GameComplete() {
  // The step was entered and hears no other car: its trigger need not test the car resting
  // in it every physics step behind the result screens.
  if (auto* trigger = gameObject.GetComponent<engine::Collider>()) trigger->SetEnabled(false);
  if (!Manager) return;
  BringFinishToCar();
  FinishCompletion::Complete(*this, *Manager);
  // The car stands braked on the step from here on: what comes to rest may leave the physics.
  if (!gameObject.GetComponent<RestBehindResult>()) gameObject.AddComponent<RestBehindResult>();
}

void FinishStepAction::CallToGameCompleteScreen() { FinishCompletion::ScheduleWinScreen(*this, Manager); }

void FinishStepAction::MoveToNextMission() { FinishCompletion::ShowResult(Manager, true); }

void FinishStepAction::GameFail() { FinishCompletion::ShowResult(Manager, false); }

}  // namespace game
