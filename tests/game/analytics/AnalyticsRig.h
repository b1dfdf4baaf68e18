#pragma once
// A headless engine with the three simulated analytics SDKs writing into memory, and the
// analytics behaviours on one object as the splash scene places them.
#include <chrono>

#include "engine/core/Engine.h"
#include "game/analytics/AppMatricaActivator.h"
#include "game/analytics/FirebaseHandler.h"
#include "game/analytics/GAEvents.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/analytics/SimulatedGameAnalytics.h"
#include "platform/analytics/SimulatedMainAnalytics.h"
#include "platform/analytics/SimulatedReportAnalytics.h"

namespace analytics_test {

class AnalyticsRig {
 public:
  explicit AnalyticsRig(bool dependenciesAvailable = true)
      : main_(sink, engine.serviceClock, {.dependenciesAvailable = dependenciesAvailable, .dependencyCheckLatency = std::chrono::milliseconds{0}}) {
    engine.services.Provide<platform::MainAnalyticsSdk>(&main_);
    engine.services.Provide<platform::ReportAnalyticsSdk>(&report_);
    engine.services.Provide<platform::GameAnalyticsSdk>(&game_);
    auto& object = engine.CreateObject("Analytics");
    engine::Engine::BuildScope scope(engine);
    object.AddComponent<game::FirebaseHandler>();
    object.AddComponent<game::GAEvents>();
    object.AddComponent<game::AppMatricaActivator>();
  }

  /// Steps frames until the main SDK's answer reached the handler (or a few seconds of game time passed).
  bool StepUntilReady() {
    for (int frame = 0; frame < 300; ++frame) {
      engine.Tick(1.0 / 60.0);
      if (game::FirebaseHandler::Instance && game::FirebaseHandler::Instance->firebaseInitialized) return true;
    }
    return false;
  }

  platform::SimulatedGameAnalytics& Game() { return game_; }
  platform::SimulatedReportAnalytics& Report() { return report_; }

  platform::MemoryAnalyticsSink sink;
  engine::Engine engine;

 private:
  // Built after the engine and gone before it: a pending dependency check sits on the
  // engine's service clock.
  platform::SimulatedMainAnalytics main_;
  platform::SimulatedReportAnalytics report_{sink};
  platform::SimulatedGameAnalytics game_{sink};
};

}  // namespace analytics_test
