#include "game/mission/FinishAction.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "engine/vehicle/VehicleController.h"
#include "game/mission/FinishCompletion.h"
#include "game/mission/FinishStepAction.h"
#include "game/mission/GameManager.h"
#include "game/mission/GoneByTrigger.h"
#include "game/mission/LevelsData.h"
#include "game/mission/StepToActivate.h"
#include "game/vehicles/AiCarPhysics.h"
#include "game/vehicles/CameraFollower.h"
#include "game/vehicles/CarPhysics.h"
#include "game/vehicles/VehicleStandardInput.h"

namespace game {

namespace {
constexpr float kRivalStopDrag = 2.f;
constexpr float kRivalStopSeconds = 2.f;
constexpr float kCameraTurnSeconds = 1.f;
// A car crossing faster than this gets a gentler finish push.
constexpr float kFastCrossing = 18.f;
constexpr float kFastCrossingPush = 8.f;
constexpr float kDragRampPerSecond = 0.75f;
constexpr float kStoppedSpeed = 0.1f;
}  // namespace

void FinishAction::Awake() {
  RegisterInvokable("MoveToNextMission", [this] { MoveToNextMission(); });
  RegisterInvokable("GameFail", [this] { GameFail(); });
}

void FinishAction::Start() { Manager = GameManager::instance; }

void FinishAction::CarTriggerAction(CarPhysics& _carPhysics) {
  if (!Manager) Manager = GameManager::instance;
  if (!Manager) return;
  Manager->progress.isFinishGame = true;
  if (_carPhysics.isFinish) return;
  if (_carPhysics.isRivalCar) {
    StopRival(_carPhysics);
  } else {
    TakeOverPlayerCar(_carPhysics);
  }
}

void FinishAction::StopRival(CarPhysics& rival) {
  rival.isFinish = true;
  if (finishPos == 0) {
    Manager->progress.PlayerPos = 0;
    finishPos = 1;
  }
  engine::SceneObject* car = Manager->cars.activeRivalCar;
  if (!car) return;
  if (auto* driver = car->GetComponent<AiCarPhysics>()) {
    driver->StopDriving();
    driver->isCheckPhysicsBehaviour = true;
  }
  if (auto* controller = car->GetComponent<engine::VehicleController>()) controller->handbrakeInput = 1.f;
  if (auto* body = car->GetComponent<engine::Rigidbody>()) {
    engine::Tweens(engine()).Value(body, 0.f, kRivalStopDrag, kRivalStopSeconds, [body](float drag) { body->SetDrag(drag); });
  }
}

void FinishAction::TakeOverPlayerCar(CarPhysics& player) {
  player.isFinish = true;
  if (Manager->progress.CurrentLevel && Manager->progress.CurrentLevel->isBonusMission && finishPos == 0) {
    Manager->progress.PlayerPos = 1;
    finishPos = 1;
  }
  if (Manager->hud.allBtnPanel) Manager->hud.allBtnPanel->SetActive(false);
  carRb = player.gameObject.GetComponent<engine::Rigidbody>();
  if (VehicleStandardInput* input = Manager->cars.VehicleInput) input->DriveAcrossFinish();
  CameraFollower* rig = Manager->cars.CamFollow;
  if (rig && rig->MainCam && rig->lerpPos) {
    engine::TweenManager& tweens = engine::Tweens(engine());
    tweens.MoveLocal(rig->MainCam->transform, rig->lerpPos->transform.LocalPosition(), kCameraTurnSeconds);
    tweens.RotateLocal(rig->MainCam->transform, rig->lerpPos->transform.LocalEulerAngles(), kCameraTurnSeconds);
  }
  if (carRb) carRb->SetDrag(0.f);
  auto* controller = player.gameObject.GetComponent<engine::VehicleController>();
  if (controller && controller->speed > kFastCrossing) player.value = kFastCrossingPush;
  player.ApplyForce = true;
  if (Manager->scenery.stepActivateObj) Manager->scenery.stepActivateObj->StepToActivateFunc();
}

void FinishAction::CutGasInput() {
  if (!Manager) Manager = GameManager::instance;
  if (Manager && Manager->cars.VehicleInput) Manager->cars.VehicleInput->CutThrottle();
  isFinish = true;
}

void FinishAction::Update() {
  CrossCarsGoneByWide();
  HandOverAMissedStep();
  RampDrag();
}

void FinishAction::CrossCarsGoneByWide() {
  // The line's trigger reaches a few metres past the road's edges. A car thrown wider
  // (a bump or debris just before the line) and going by outside it was never taken
  // over: it drove on past the route's end and round its last waypoint for ever. It
  // crosses here as at the line: the player's car is taken over, a rival is stopped.
  if (!Manager) return;
  const std::pair<engine::SceneObject*, engine::FirstComponent<CarPhysics>*> cars[] = {
      {Manager->cars.ActiveCar, &playerPhysics_}, {Manager->cars.activeRivalCar, &rivalPhysics_}};
  for (const auto& [car, physicsOf] : cars) {
    // Only a car the line's trigger would hear: one in the scene and not on its way out.
    if (!car || car->IsDestroyQueued() || !car->ActiveInHierarchy()) continue;
    auto* physics = physicsOf->Of(*car);
    if (physics && !physics->isFinish && GoneByTrigger(gameObject, lineBox_.Of(gameObject), car->transform.Position())) {
      CarTriggerAction(*physics);
    }
  }
}

void FinishAction::HandOverAMissedStep() {
  // The step's trigger covers the road and its verges. A car knocked wide on its way there
  // (wall debris, a bump, the end field) and back on course passes it outside: it would
  // drive on past every step and the mission would never end, so the step it went by
  // stops it as if it had driven onto it.
  if (!carRb || !Manager || !Manager->scenery.stepActivateObj) return;
  engine::SceneObject* shown = Manager->scenery.stepActivateObj->shownStep;
  auto* step = shown ? shown->GetComponent<FinishStepAction>() : nullptr;
  if (!step || step->isEnter || !GoneByTrigger(*shown, carRb->gameObject.transform.Position())) return;
  if (auto* car = carRb->gameObject.GetComponent<CarPhysics>()) step->CarTriggerAction(*car);
}

void FinishAction::RampDrag() {
  if (!isFinish || !carRb) return;
  const float forward = carRb->Velocity().z;
  if (forward > 0.f) carRb->SetDrag(carRb->Drag() + kDragRampPerSecond * engine().time.deltaTime);
  if (forward < kStoppedSpeed) isFinish = false;
}

void FinishAction::GameComplete() {
  if (!Manager) Manager = GameManager::instance;
  if (!Manager) return;
  FinishCompletion::Complete(*this, *Manager);
}

void FinishAction::CallToGameCompleteScreen() { FinishCompletion::ScheduleWinScreen(*this, Manager); }

void FinishAction::MoveToNextMission() { FinishCompletion::ShowResult(Manager, true); }

void FinishAction::GameFail() { FinishCompletion::ShowResult(Manager, false); }

}  // namespace game
