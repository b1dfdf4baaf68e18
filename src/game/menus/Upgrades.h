#pragma once
// The upgrade screen shown before the first press of the pedal: engine, handling and
// brakes of the selected car, four levels each, shown as "n/4" and a bar in quarters. A
// step costs 500 coins when the player has more than that, else a rewarded video. The
// levels are a display and a stored count: no driving parameter reads them.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class GameManager;

class Upgrades : public engine::Behaviour {
 public:
  static constexpr int kStepPrice = 500;
  static constexpr int kTopLevel = 4;
  static constexpr float kBarStep = 0.25f;

  DataManager* _dataManager = nullptr;
  GameManager* Manager = nullptr;
  engine::Image* EngineUpgradedBarFill = nullptr;
  engine::Image* HandlingUpgradedBarFill = nullptr;
  engine::Image* BrakeUpgradedBarFill = nullptr;
  engine::Text* engineUpgradeTxt = nullptr;
  engine::Text* handlingUpgradeTxt = nullptr;
  engine::Text* brakeUpgradeTxt = nullptr;
  /// The upgrade buttons' images: 0 engine, 1 handling, 2 brake.
  std::array<engine::Image*, 3> btnImg{};
  engine::Vec4 fullUpgradeColor{1.f};
  engine::Vec4 normalColor{1.f};
  std::array<engine::SceneObject*, 3> freeVideo{};
  std::array<engine::SceneObject*, 3> coinPack{};
  std::array<engine::SceneObject*, 3> fullUpgraded{};
  bool isUpgradeWithCoin = false;
  int btnNo = 0;
  engine::AudioClipPtr upgradeClick;
  float clipVolume = 1.f;
  bool CanUpgrade = false;

  void Awake() override;

  /// Shows the levels of car `CarNo` and refreshes the payment choice.
  void GetVehicleUpgrades(int CarNo);
  void UpgradedBarsFiller(int CarNo);
  /// Coins or video for the next step, and the level-4 looks.
  void CheckForVideoOrCoin();
  void MaxUpgradeEngine();
  void MaxUpgradeHandling();
  void MaxUpgradeBrake();
  /// One upgrade step of kind `_btnNo` (0 engine, 1 handling, 2 brake).
  void StartUpgrade(int _btnNo);
  void MaxAllUpgradeScenrio(int BtnNo);
  /// Applies the step (after a coin payment, or as the video's reward).
  void CallBackToUpgrade();
  void SetEngineUpgrade();
  void SetHandlingUpgrade();
  void SetBrakeUpgrade();
  void PlaySoundImpact();

 private:
  int Level(int kind, int carNo) const;
  void MaxUpgrade(int kind);
  engine::Text* LevelText(int kind) const;
  engine::Image* LevelBar(int kind) const;
  void ShowLevel(int kind, int level);
  void RaiseAndShow(int kind);
  static void Show(engine::SceneObject* object, bool shown);
};

}  // namespace game
