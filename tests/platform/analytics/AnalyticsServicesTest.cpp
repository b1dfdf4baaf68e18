/*
 * Checks how the analytics services are put together: ProvideAnalyticsServices registers three
 * SDKs and one shared outbox, and each SDK's events must end up as rows in that outbox's file. The
 * second test goes the other way, from a settings file to the answer an SDK gives. The clock and
 * the services are created before the call and stay alive while the SDKs are used.
 */
#include "platform/analytics/AnalyticsServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "support/TempFolder.h"
#include "platform/analytics/OutboxDatabase.h"

namespace {

TEST(AnalyticsServices, ASessionGetsAllThreeSdksWritingIntoTheOutboxBesideTheStore) {
  test_support::TempFolder dir;
  {
    engine::ServiceClock clock;
    engine::Services services;
    auto& analytics = platform::ProvideAnalyticsServices(services, clock, {.dataDir = dir.Path()});
    auto* main = services.Get<platform::MainAnalyticsSdk>();
    auto* report = services.Get<platform::ReportAnalyticsSdk>();
    auto* game = services.Get<platform::GameAnalyticsSdk>();
    ASSERT_TRUE(main && report && game);
    ASSERT_EQ(services.Get<platform::AnalyticsOutbox>(), &analytics.Outbox());
    main->LogEvent("Start_Level_0");
    report->ReportEvent("GameEvents", R"({"Progression":{"Start_Level_0":"Start"}})");
    game->NewProgressionEvent(platform::ProgressionStatus::Start, "Start_Level_0");
    ASSERT_TRUE(analytics.Outbox().Flush());
  }
  std::string error;
  auto db = platform::OutboxDatabase::OpenForReading(platform::OutboxDatabase::FileIn(dir.Path()), error);
  ASSERT_TRUE(db) << error;
  const auto rows = db->List({});
  ASSERT_EQ(rows.size(), 3u);
  // Rows come back in the order of the calls above, so each position identifies the SDK that wrote
  // it.
  EXPECT_EQ(rows[0].backend, platform::kMainAnalyticsBackend);
  EXPECT_EQ(rows[1].backend, platform::kReportAnalyticsBackend);
  EXPECT_EQ(rows[2].backend, platform::kGameAnalyticsBackend);
}

TEST(AnalyticsServices, TheSettingsFileCanMakeTheDependencyCheckFail) {
  test_support::TempFolder dir;
  const auto settings = dir.Path() / "settings.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // settings are read.
  std::ofstream(settings) << R"({"analytics": {"dependenciesAvailable": false, "dependencyCheckLatencyMs": 1}})";
  engine::ServiceClock clock;
  engine::Services services;
  platform::ProvideAnalyticsServices(services, clock, {.dataDir = dir.Path(), .settingsFile = settings});
  std::optional<platform::DependencyStatus> answer;
  services.Get<platform::MainAnalyticsSdk>()->CheckAndFixDependenciesAsync(
      [&](platform::DependencyStatus status) { answer = status; });
  // The clock counts in seconds, so this is exactly the 1 ms latency from the file. If the
  // callback had not run by then, the empty optional would fail the comparison.
  clock.AdvanceBy(0.001);
  EXPECT_EQ(answer, platform::DependencyStatus::Unavailable);
}

}  // namespace
