#pragma once
// A level's finish line. The player's car crossing it is taken over: the pedal is let go,
// the car drives on under full throttle with the finish push, the camera swings round to
// the finish view and one finish step is shown beyond the line. A rival crossing it is
// stopped. On a bonus mission the first car across decides the race. From the first
// crossing on, no car takes damage.
#include "engine/core/Behaviour.h"
#include "engine/core/FirstComponent.h"
#include "game/vehicles/ICarActions.h"

namespace engine {
class BoxCollider;
class Rigidbody;
}  // namespace engine

namespace game {

class GameManager;

class FinishAction : public engine::Behaviour, public ICarActions {
 public:
  GameManager* Manager = nullptr;
  /// The player car's body, kept at the crossing.
  engine::Rigidbody* carRb = nullptr;
  /// The drag ramp of CutGasInput is running.
  bool isFinish = false;
  /// 0 until the first car that counts for the race result has crossed, then 1.
  int finishPos = 0;

  /// A car entered the line: stops a rival, or starts the player's finish sequence.
  void CarTriggerAction(CarPhysics& _carPhysics) override;
  /// For a level to bind: lets go of the throttle and ramps the drag up until the car stops.
  void CutGasInput();
  /// For a level to bind: completes the mission without the finish step's camera and flag moves.
  void GameComplete();
  /// Advances the mission counters and shows the win screen 3 s later.
  void CallToGameCompleteScreen();
  /// Marks the mission won and shows the win screen.
  void MoveToNextMission();
  /// Marks the mission lost and shows the failure screen.
  void GameFail();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StopRival(CarPhysics& rival);
  void TakeOverPlayerCar(CarPhysics& player);
  void CrossCarsGoneByWide();
  void HandOverAMissedStep();
  void RampDrag();

  // Looked at every frame: the line's own box and the physics of the two cars it watches.
  engine::FirstComponent<engine::BoxCollider> lineBox_;
  engine::FirstComponent<CarPhysics> playerPhysics_, rivalPhysics_;
};

}  // namespace game
