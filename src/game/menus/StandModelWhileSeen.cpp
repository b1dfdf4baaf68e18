/*
 * Windows sharing one counter switch the stand: the first shown reveals it, the last hidden
 * removes it.
 */
#include "game/menus/StandModelWhileSeen.h"

#include "engine/core/SceneObject.h"

namespace game {

void StandModelWhileSeen::OnEnable() {
  if (++*shownWindows == 1 && model) model->SetActive(true);
}

void StandModelWhileSeen::OnDisable() {
  if (--*shownWindows == 0 && model) model->SetActive(false);
}

}  // namespace game
