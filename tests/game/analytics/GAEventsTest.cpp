/*
 * Checks how GAEvents ties the engine's game analytics SDK to the global GameAnalytics binding:
 * bound on creation, initialised on the first tick, released when the engine goes.
 */
#include "game/analytics/GAEvents.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/analytics/GameAnalytics.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/analytics/SimulatedGameAnalytics.h"

namespace {

TEST(GAEvents, BindsTheEnginesSdkInitialisesItAtStartAndLetsGoWhenDestroyed) {
  // The sink and SDK live outside the inner block so they can still be inspected after the engine
  // is destroyed.
  platform::MemoryAnalyticsSink sink;
  platform::SimulatedGameAnalytics sdk(sink);
  {
    engine::Engine engine;
    engine.services.Provide<platform::GameAnalyticsSdk>(&sdk);
    auto& first = engine.CreateObject("GA").AddComponent<game::GAEvents>();
    engine.CreateObject("GA2").AddComponent<game::GAEvents>();
    EXPECT_EQ(game::GameAnalytics::Bound(), &sdk);
    EXPECT_FALSE(sdk.IsInitialized());
    engine.Tick(1.0 / 60.0);
    EXPECT_TRUE(sdk.IsInitialized());

    first.EventTest();
    ASSERT_EQ(sink.Records().size(), 1u);
    EXPECT_EQ(sink.Records()[0].payload, R"({"event_id":"GA Is Working Properly"})");
  }
  EXPECT_EQ(game::GameAnalytics::Bound(), nullptr);
  // With nothing bound the event is dropped, so the count stays at 1.
  game::GameAnalytics::NewDesignEvent("after the scene is gone");
  EXPECT_EQ(sink.Records().size(), 1u);
}

}  // namespace
