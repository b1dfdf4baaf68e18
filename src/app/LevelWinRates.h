#pragma once
// The bot's tally per level: missions played and won, and how long they lasted, for the
// summary a designer reads to see how hard each level plays.
#include <map>
#include <string>

namespace app {

class LevelWinRates {
 public:
  void Record(int level, bool won, double seconds);
  /// One line per level played: "level 3 won 9 of 10 (90 %) time 21.4..33.0 s".
  std::string Summary() const;

 private:
  struct Tally {
    int played = 0;
    int won = 0;
    double shortest = 0.0;
    double longest = 0.0;
  };
  std::map<int, Tally> levels_;
};

}  // namespace app
