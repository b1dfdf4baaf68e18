/*
 * Keeps one running tally per level and prints them in level order.
 */
#include "app/LevelWinRates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

void LevelWinRates::Record(int level, bool won, double seconds) {
  Tally& t = levels_[level];
  // The first mission sets both ends; otherwise the initial 0.0 would stay the shortest.
  t.shortest = t.played == 0 ? seconds : std::min(t.shortest, seconds);
  t.longest = t.played == 0 ? seconds : std::max(t.longest, seconds);
  ++t.played;
  if (won) ++t.won;
}

std::string LevelWinRates::Summary() const {
  std::string out;
  for (const auto& [level, t] : levels_) {
    char line[128];
    // Record counts a mission in every entry it creates, so played is never zero here.
    std::snprintf(line, sizeof line, "level %d won %d of %d (%d %%) time %.1f..%.1f s\n", level, t.won, t.played,
                  static_cast<int>(std::lround(100.0 * t.won / t.played)), t.shortest, t.longest);
    out += line;
  }
  return out;
}

}  // namespace app
