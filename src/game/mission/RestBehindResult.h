#pragma once
// Takes out of the physics what stands still once a mission is over: the finish step adds
// one when the mission completes (the car braked on it), and each result screen carries one
// beside its GameComplete (for a wreck). Braked on the step the player's car only shivers on
// its springs by a centimetre, and a figure thrown onto the road lies twitching in its
// joints, yet Bullet went on casting the car's wheel rays and solving every contact and
// joint each step until the next mission, about a third of a mission's game time. Four
// times a second it looks at every moving body; one that stayed within kStillMetres and
// kStillDegrees of where it was over the last two looks is made kinematic and stays drawn
// just where it lies. Whatever still rolls, slides, swings or falls keeps moving. While a
// rival is still racing only the player's car rests: the rival may yet come by and hit
// what lies on the road.
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace game {

class RestBehindResult : public engine::Behaviour {
 public:
  /// Seconds of game time between two looks.
  static constexpr float kLookEvery = 0.25f;
  /// How far a body may move between two looks and still count as standing still...
  static constexpr float kStillMetres = 0.01f;
  /// ...and how far it may turn.
  static constexpr float kStillDegrees = 2.f;
  /// Looks in a row a body must have stood still.
  static constexpr int kStillLooks = 2;

  void OnEnable() override;
  void Update() override;
  /// Bodies this screen took out of the physics since it was shown.
  int Rested() const { return rested_; }

 private:
  struct Seen {
    engine::WeakRef<engine::Rigidbody> body;
    engine::Vec3 position{0.f};
    engine::Quat rotation{1.f, 0.f, 0.f, 0.f};
    int stillLooks = 0;
  };
  void Look();
  /// Whether `body` may be left at rest now.
  bool MayRest(const engine::Rigidbody& body) const;

  std::unordered_map<const engine::Rigidbody*, Seen> seen_;
  float sinceLook_ = 0.f;
  int rested_ = 0;
};

}  // namespace game
