#pragma once
// How the bot reads the crushers ahead: it looks along the route, works out when the car
// would pass under the next block at the speed it is going, and lets go of the pedal when
// the block would be down then, as a player who has learnt the beat does. Its sense of
// time is off by a seeded error drawn afresh for each block, so it sometimes misjudges,
// and more often on the later levels, where blocks are more, faster and closer together.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Engine;
}
namespace game {
class CrusherDrop;
class GameManager;
class LevelsData;
}  // namespace game

namespace app {

class BotHazardSense {
 public:
  /// How far ahead the bot watches, metres.
  static constexpr float kLookAheadMetres = 45.f;
  /// Spread of its misjudgement of when it would arrive under a block, in seconds, level by
  /// level (levels past the table keep its last spread). A new player reads the first
  /// crushers well; the faster, busier beats of the later levels are where the misjudgements
  /// grow. Set from seeded runs of thousands of missions, the blocks beating on the mission's
  /// clock, so that the share won falls level by level, from all but every mission on the
  /// first levels to about two in five on the last (a lost race counts as lost).
  static constexpr std::array<double, 10> kTimingErrorSeconds{0.03, 0.09, 0.18, 0.25, 0.36,
                                                              0.36, 0.46, 0.47, 0.56, 0.56};
  /// The spread on a level (numbered from 1).
  static double TimingErrorSeconds(int levelNumber);

  explicit BotHazardSense(std::uint32_t seed) : random_(seed) {}

  /// Called when a mission is laid out: forgets the last level's blocks.
  void BeginMission();
  /// Whether the pedal should be down this frame.
  bool WantsPedal(const engine::Engine& engine, const game::GameManager& mission);

 private:
  void FindCrushers(const engine::Engine& engine, const game::GameManager& mission);
  const game::CrusherDrop* NextAhead(float carZ, float& entry, float& exit) const;

  std::mt19937 random_;
  engine::WeakRef<game::LevelsData> level_;  // the level whose blocks are in crushers_
  std::vector<engine::WeakRef<game::CrusherDrop>> crushers_;
  const game::CrusherDrop* judged_ = nullptr;     // the block the current error belongs to
  const game::CrusherDrop* committed_ = nullptr;  // the block the bot has chosen to pass now
  bool waiting_ = false;                          // holding back for the block ahead
  double error_ = 0.0;
  int levelNumber_ = 1;
};

}  // namespace app
