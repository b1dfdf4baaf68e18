/*
 * Awake registers Dead by name so that Start can schedule it by that name.
 */
#include "game/obstacles/DeadObj.h"

#include "engine/core/Engine.h"

namespace game {

void DeadObj::Awake() { RegisterInvokable("Dead", [this] { Dead(); }); }

void DeadObj::Start() { Invoke("Dead", destroyTime); }

void DeadObj::Dead() { engine().Destroy(gameObject); }

}  // namespace game
