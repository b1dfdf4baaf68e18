#pragma once
// What happens once a mission has reached its end on the finish steps (or on a level's own
// finish binding): the reward is taken from the earnings meter, a bonus race is decided,
// and a win is celebrated and moves the mission counters on. The finish line and the
// finish steps both run it through Complete, which schedules their own result screen.
namespace engine {
class Behaviour;
}

namespace game {

class DataManager;
class GameManager;

class FinishCompletion {
 public:
  enum class Outcome {
    Won,        ///< celebrated; the caller advances the counters and shows the win screen
    Lost,       ///< the rival won the bonus race; the caller shows the failure screen
    Undecided,  ///< a bonus race without a valid result: no screen follows
  };

  /// Seconds from the completion to the win screen, and to the failure screen of a lost race.
  static constexpr float kWinScreenDelay = 3.f;
  static constexpr float kLostRaceScreenDelay = 1.5f;

  /// Captures the reward and decides the outcome; a win plays the win sound and shows the celebration.
  static Outcome Run(GameManager& manager);
  /// Run, then the result screen on `finish` (a behaviour that registered "MoveToNextMission"
  /// and "GameFail"): a win goes on through ScheduleWinScreen, a lost race fails 1.5 s later.
  static void Complete(engine::Behaviour& finish, GameManager& manager);
  /// Moves the mission counters on and invokes `finish`'s "MoveToNextMission" 3 s later.
  static void ScheduleWinScreen(engine::Behaviour& finish, GameManager* manager);
  /// The rag-doll figures still standing in the level's end field play their victory animation.
  static void CheerEndField(GameManager& manager);
  /// One more mission won, and the next of the ten levels (after the last, the first again).
  static void AdvanceMission(DataManager& data);
  /// The next level index after `current`: ten levels, 0 to 9, in a loop.
  static int NextLevelIndex(int current) { return current < 9 ? current + 1 : 0; }
  /// Marks the mission won or lost and shows the matching result screen (nothing without a mission).
  static void ShowResult(GameManager* manager, bool won);
};

}  // namespace game
