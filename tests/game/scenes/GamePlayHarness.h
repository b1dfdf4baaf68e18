#pragma once
// Runs the real gameplay scene headless for tests: shipped content, real Bullet, the
// progress store in memory (seeded before the splash starts), fixed 1/60 s frames.
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "game/mission/GameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SplashBoot.h"
#include "platform/store/MemoryStore.h"

namespace game::test {

class GamePlayHarness {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  /// `seed` writes stored progress before the game first reads it.
  explicit GamePlayHarness(const std::function<void(platform::PersistentStore&)>& seed = {}) {
    store = &engine.services.Own<platform::PersistentStore>(std::make_unique<platform::MemoryStore>());
    if (seed) seed(*store);
    RegisterScenes(engine);
    // The store starts with the splash; after its bar the first mission is laid out.
    EXPECT_TRUE(PlayThroughSplash(engine, kFrame)) << "the splash never handed over to a laid-out mission";
  }

  GameManager& Manager() const { return *GameManager::instance; }
  /// Advances `seconds` of game time in whole frames.
  void Run(double seconds) {
    for (double t = 0.0; t + 1e-9 < seconds; t += kFrame) engine.Tick(kFrame);
  }
  /// Shown in the scene right now (an object found by name, possibly inactive).
  bool Shown(const char* name) const {
    engine::SceneObject* o = engine.Find(name, true);
    return o && o->ActiveInHierarchy();
  }

  engine::Engine engine;
  platform::PersistentStore* store = nullptr;
};

}  // namespace game::test
