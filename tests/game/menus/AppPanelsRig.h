#pragma once
// The run-wide panels (no internet, rate us, memory) as the splash builds them, on a
// headless engine with a connectivity check the test answers, the simulated review
// service, a memory store and the configuration owner they consult.
#include <memory>

#include "engine/core/Engine.h"
#include "game/ads/RemoteValues.h"
#include "game/scenes/AppPanelsBuilder.h"
#include "platform/device/OpenUrl.h"
#include "platform/device/SimulatedReviewService.h"
#include "platform/net/ConnectivityChecker.h"
#include "platform/store/MemoryStore.h"

namespace game::test {

/// A connectivity check whose answers the test gives; they arrive, like real ones, through
/// the main-thread queue at the next frame.
class AnsweredConnectivity final : public platform::ConnectivityChecker {
 public:
  using ConnectivityChecker::ConnectivityChecker;
  void StartContinuousChecking(bool) override { ++starts; }
  void SetConnectionTakenAway(bool takenAway) override { SetTakenAwayFlag(takenAway); }
  void Answer(platform::NetStatus status, platform::NetworkReachability reachability) {
    PostAnswer(NextGeneration(), status, reachability);
  }
  int starts = 0;
};

class AppPanelsRig {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit AppPanelsRig(platform::ReviewSettings review = {}) {
    store = &engine.services.Own<platform::PersistentStore>(std::make_unique<platform::MemoryStore>());
    auto checker = std::make_unique<AnsweredConnectivity>(engine.mainThread);
    net = checker.get();
    engine.services.Own<platform::ConnectivityChecker>(std::move(checker));
    reviews = &engine.services.Own<platform::ReviewService>(
        std::make_unique<platform::SimulatedReviewService>(engine.serviceClock, review));
    links = &engine.services.Own(std::make_unique<platform::OpenUrl>(false));
    {
      engine::Engine::BuildScope scope(engine);
      remote = &engine.CreateObject("RemoteValues").AddComponent<RemoteValues>();
    }
    AppPanelsBuilder::Build(engine);
    engine.Tick(kFrame);
  }

  void Run(double seconds) {
    for (double t = 0.0; t + 1e-9 < seconds; t += kFrame) engine.Tick(kFrame);
  }
  bool Shown(const char* name) const {
    const engine::SceneObject* object = engine.Find(name, true);
    return object && object->ActiveInHierarchy();
  }

  engine::Engine engine;
  platform::PersistentStore* store = nullptr;
  AnsweredConnectivity* net = nullptr;
  platform::ReviewService* reviews = nullptr;
  platform::OpenUrl* links = nullptr;
  RemoteValues* remote = nullptr;
};

}  // namespace game::test
