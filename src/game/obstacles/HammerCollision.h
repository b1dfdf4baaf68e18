#pragma once
// A hammer hanging from its pivot that swings down and up for ever: 0.5 s wait, 1 s down
// to upright (bouncing), 0.5 s wait, 1 s up to −120° about its own z axis. A car hitting
// it knocks it into a free swing under physics for 0.2 s (it stays on its pivot and turns
// only about z), then the up swing resumes and the next down swing arms it again.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"

namespace game {

class HammerCollision : public engine::Behaviour {
 public:
  engine::AudioClipPtr hitSound;
  float clipVolume = 0.5f;
  /// The running swing tween (0: none).
  engine::TweenId id = 0;
  /// The hammer's position when it started: its pivot.
  engine::Vec3 tempPos{0.f};
  /// Hit in the current swing cycle.
  bool isHit = false;

  static constexpr float kSwingWait = 0.5f;
  static constexpr float kSwingSeconds = 1.f;
  /// Angle of the raised hammer about its own z axis, degrees.
  static constexpr float kRaisedAngle = -120.f;
  static constexpr float kFreeSwingSeconds = 0.2f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// The down swing; it arms the hammer again.
  void AnimIn();
  /// The up swing.
  void Animout();
  /// The delayed "Delay": the free swing ends and the up swing starts.
  void Delay();

 private:
  void StopSwing();
};

}  // namespace game
