#pragma once
// The mission controller and hub of the gameplay scene. Each load of the scene lays out
// one mission from the stored progress: the level and its environment, the player's car
// at the spawn point, the rival on bonus missions, and the buttons and panels shown
// before and after the first press of the race pedal. Menus and result screens reach the
// level, the cars, the input, the camera, the sound channels and the screens through it;
// the cars, the bomb and the obstacles only see it as their MissionContext.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/mission/GameManagerFields.h"
#include "game/vehicles/MissionContext.h"

namespace game {

/// Where a mission stands, for the scripted runner and the bot. Loading: the scene is
/// built but the mission not laid out yet (no car, the caption not written).
enum class MissionState { Loading, LaidOut, Playing, Finished };

class GameManager : public engine::Behaviour, public MissionContext {
 public:
  /// The buttons, texts, meters and panels the mission shows and hides (set by the HUD,
  /// menu and result-screen builders).
  MissionHud hud;
  /// The stored progress, the levels and where this mission stands.
  MissionProgress progress;
  /// The player's and the rival's cars and what drives and follows the player's.
  MissionCars cars;
  /// The environments, the light and the finish props of the level.
  MissionScenery scenery;
  /// The music and effects channels.
  MissionSound sound;

  /// The controller of the gameplay scene now loaded (null between loads).
  static GameManager* instance;

  ~GameManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Switches to environment 0 forest, 1 city or 2 desert.
  void ChangeEnv(int EnvIndex);
  /// Places player car `CarIndex` at the spawn point and points input, camera and assist at it.
  void SetCar(int CarIndex);
  /// Shows the stored coin total.
  void UpdateCash();
  /// 1: music 0.2 and effects 1; 0: both silent; anything else leaves the volumes.
  void CheckSettingForSounds(int SoundStatus);
  /// The bonus-mission banner's control: back to the in-play buttons.
  void HideBossFight();
  /// Draws this mission's rival template and creates the rival.
  void SetRivalCar();
  /// Creates the rival (again, after a bomb hit) at the level's rival spawn point.
  void InstantiateRivalCar();
  /// Brings a rival back 5 s after a bomb hit.
  void CallForRespawnAiCar();
  /// The first press of the race pedal: play starts.
  void TapToPlay();
  void OpenSettingPanel();
  void OpenCarGarage();
  void OpenModeSelection();
  /// Puts the active car back on x = 0, 1 m up and 3 m further on, upright.
  void ResetCar();
  /// One short vibration when the player has vibration on.
  void Vibrate() override;
  /// Plays `_Clip` once on the effects channel when sound is on.
  void PlaySoundClip(const engine::AudioClipPtr& _Clip, float volume);
  /// The bomb button: a rewarded video whose reward throws the bomb.
  void ThroughBombFuncVideo();
  /// The bomb throw itself (the video's reward).
  void ThroughBombFunc();

  // What the cars, the bomb and the obstacles report and ask (GameManagerReports.cpp).
  engine::SceneObject* DrivenCar() const override { return cars.ActiveCar; }
  engine::SceneObject* RacingRival() const override { return cars.activeRivalCar; }
  bool IsMissionOver() const override { return progress.isFinishGame; }
  bool IsBonusMission() const override;
  double PlaySeconds() const override;
  void PlayImpact(const engine::AudioClipPtr& clip, float volume) override { PlaySoundClip(clip, volume); }
  void ShakeCamera() override;
  void ReportPedalPressed() override;
  void ReportAllowance(float allowance) override;
  void ReportRivalProgress(float metres) override;
  void ReportWreck(bool rival) override;
  void ReportFailure() override;
  void ReportRivalBombed(engine::SceneObject& rival) override;
  void ReportEndField(const engine::Vec3& position) override;
  void HoldPedal(bool held) override;

  // Readings and controls for the scripted runner and the bot.
  MissionState State() const;
  engine::Vec3 PlayerCarPosition() const;
  engine::Vec3 PlayerCarEulerAngles() const;
  /// Signed forward speed of the active car in m/s.
  float PlayerCarSpeed() const;
  /// What is left of the active car's damage allowance.
  float PlayerDamageAllowance() const;
  /// Presses or releases the race pedal as the player would.
  void PressPedal();
  void ReleasePedal();

 private:
  void LayOutHud();
  void LayOutBonusMission();
  static void Show(engine::SceneObject* object, bool shown);
  void LetGoOfInstance();
};

}  // namespace game
