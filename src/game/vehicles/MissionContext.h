#pragma once
// What a car, a bomb or an obstacle tells the mission it is part of, and the little it
// asks of it. The bodies report what happened to them (a knock, a wreck, the rival hit by
// a bomb, the end field reached) and the mission decides what the player sees: the HUD,
// the pedal, the result screens. The gameplay scene's controller implements it, so the car
// and obstacle code never reaches into the mission's own fields.
//
//   if (MissionContext* mission = MissionContext::Current()) mission->Vibrate();
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

class MissionContext {
 public:
  /// The mission now loaded, null between gameplay scenes.
  static MissionContext* Current() { return current_; }
  /// Makes `mission` the one Current() answers (null clears it).
  static void SetCurrent(MissionContext* mission) { current_ = mission; }

  /// The player's car being driven, null before one is placed.
  virtual engine::SceneObject* DrivenCar() const = 0;
  /// The rival racing the player on a bonus mission, null otherwise.
  virtual engine::SceneObject* RacingRival() const = 0;
  /// The mission has ended (won or wrecked): damage no longer counts.
  virtual bool IsMissionOver() const = 0;
  /// This mission is a race against a rival.
  virtual bool IsBonusMission() const = 0;
  /// Seconds of game time since the first press of the pedal started play (0 before it).
  /// The timed hazards beat on this clock, not on the game's: a car driven off the line
  /// with a held pedal then meets each block at the same point of its beat every time the
  /// level is played, however long earlier missions, result screens or the wait before the
  /// first press lasted.
  virtual double PlaySeconds() const = 0;
  /// PlaySeconds() of the mission now loaded; 0 when none is.
  static double CurrentPlaySeconds() { return current_ ? current_->PlaySeconds() : 0.0; }

  /// One short vibration, when the player has vibration on.
  virtual void Vibrate() = 0;
  /// Plays an impact's sound once on the effects channel, when sound is on.
  virtual void PlayImpact(const engine::AudioClipPtr& clip, float volume) = 0;
  /// A hard knock the player should feel through the chase camera.
  virtual void ShakeCamera() = 0;
  /// The race pedal was pressed: the first press of a mission starts play.
  virtual void ReportPedalPressed() = 0;
  /// What is left of the player's damage allowance, for the earnings meter.
  virtual void ReportAllowance(float allowance) = 0;
  /// How far the rival has come along its route (m), for its progress bar.
  virtual void ReportRivalProgress(float metres) = 0;
  /// A car's allowance ran out: the mission is over; for the player's car the controls go
  /// and the failure banner shows.
  virtual void ReportWreck(bool rival) = 0;
  /// The wrecked player's failure result screen, a few seconds after the wreck.
  virtual void ReportFailure() = 0;
  /// A bomb hit `rival`: the mission leaves its wreck in its place and sends a new one.
  virtual void ReportRivalBombed(engine::SceneObject& rival) = 0;
  /// A finish field was laid out at `position`: the end-of-level props stand there.
  virtual void ReportEndField(const engine::Vec3& position) = 0;
  /// Takes the pedal from the player (hidden and released) or gives it back.
  virtual void HoldPedal(bool held) = 0;

 protected:
  ~MissionContext() = default;

 private:
  static inline MissionContext* current_ = nullptr;
};

}  // namespace game
