#pragma once
// One finish step beyond the finish line. The first car onto it brakes the player's car
// to a stop; a second later the camera settles on the finish view, the finish marker and
// the step's flag come to the car, and the mission is completed.
#include "engine/core/Behaviour.h"
#include "game/vehicles/ICarActions.h"

namespace game {

class GameManager;
class StepToActivate;

class FinishStepAction : public engine::Behaviour, public ICarActions {
 public:
  /// The step has been entered; later entries are ignored.
  bool isEnter = false;
  GameManager* Manager = nullptr;
  /// The level's finish steps, for the flag of the step shown.
  StepToActivate* _stepFlag = nullptr;

  /// A car entered the step: the player's car is braked and the completion follows 1 s later.
  void CarTriggerAction(CarPhysics& _carPhysics) override;
  /// The completion: finish view, marker and flag at the car, reward, result.
  void GameComplete();
  /// Advances the mission counters and shows the win screen 3 s later.
  void CallToGameCompleteScreen();
  /// Marks the mission won and shows the win screen.
  void MoveToNextMission();
  /// Marks the mission lost and shows the failure screen.
  void GameFail();

  void Awake() override;
  void Start() override;

 private:
  void BrakePlayerCar();
  void BringFinishToCar();
};

}  // namespace game
