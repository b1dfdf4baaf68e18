#include "game/vehicles/BombLauncher.h"

namespace game {

void BombLauncher::LaunchBomb() {
  // The ballistic throw comes with the bomb itself; until then there is nothing to throw.
  if (!target) return;
}

}  // namespace game
