#pragma once
// Crushers in tests: disarmed for tests of everything else (a held pedal then drives under
// every block unharmed, so the rest of a level plays straight through), and the first one
// of a level found for the tests of the crusher itself.
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/obstacles/CrusherDrop.h"

namespace game::test {

inline void DisarmCrushers(engine::Engine& engine) {
  for (engine::SceneObject* gantry : engine.FindAll("crusherGantry", /*includeInactive=*/true)) {
    if (auto* drop = gantry->GetComponent<CrusherDrop>()) drop->crushDamage = 0.f;
  }
}

inline CrusherDrop& FirstCrusher(engine::Engine& engine) {
  for (engine::SceneObject* gantry : engine.FindAll("crusherGantry")) {
    if (auto* drop = gantry->GetComponent<CrusherDrop>()) return *drop;
  }
  throw std::runtime_error("the level has no crusher");
}

}  // namespace game::test
