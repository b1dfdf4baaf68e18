/*
 * Freezes scaled game time while enabled and sets it to 1 afterwards.
 */
#include "game/menus/NetCheckPanel.h"

#include "engine/core/Engine.h"

namespace game {

void NetCheckPanel::OnEnable() { engine().time.timeScale = 0.f; }

void NetCheckPanel::OnDisable() { engine().time.timeScale = 1.f; }

}  // namespace game
